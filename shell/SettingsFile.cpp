// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SettingsFile.h"

#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/FileLocations.h"
#include "platform/RegularFile.h"
#include "platform/ReplaceFile.h"
#include "shell/KeyText.h"
#include "shell/WindowScale.h"

namespace kv {
namespace {

// A settings file is a few hundred bytes; anything past this bound is not
// one of ours, and reading it whole would only cost time and memory.
constexpr std::size_t kLargestSettingsFile = 64 * 1024;

constexpr const char* kSettingsFolder = "kervandal";
constexpr const char* kSettingsFileName = "kervandal.conf";

// The keys as QSettings names them: "Section/Key", and a key of no section for
// [General].
const QString kLanguageKey = QStringLiteral("Language");
const QString kBellKey = QStringLiteral("Sound/Bell");
const QString kBellVolumeKey = QStringLiteral("Sound/Volume");
const QString kPauseOnFocusLossKey = QStringLiteral("Play/PauseOnFocusLoss");
const QString kFullScreenKey = QStringLiteral("Display/FullScreen");
const QString kWindowScaleKey = QStringLiteral("Display/WindowScale");
const QString kHallOfFameNameKey = QStringLiteral("HallOfFame/LastName");
const QString kKeysSection = QStringLiteral("Keys/");

constexpr std::array<const char*, kDirections.size()> kDirectionKeyNames{"Left", "Up", "Right",
                                                                         "Down"};

struct CommandKeyName {
  InputCommand command;
  const char* name;
};
constexpr std::array<CommandKeyName, kBindableCommands.size()> kCommandKeyNames{{
    {InputCommand::Pause, "Pause"},
    {InputCommand::NewGame, "NewGame"},
    {InputCommand::Help, "Help"},
    {InputCommand::About, "About"},
    {InputCommand::HallOfFame, "HallOfFame"},
    {InputCommand::FullScreen, "FullScreen"},
    {InputCommand::Mute, "Mute"},
    {InputCommand::Preferences, "Preferences"},
    {InputCommand::Quit, "Quit"},
}};

QString DirectionKey(Direction direction) {
  return kKeysSection + QLatin1String(kDirectionKeyNames[static_cast<std::size_t>(direction)]);
}

QString CommandKey(const CommandKeyName& command) {
  return kKeysSection + QLatin1String(command.name);
}

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString CannotOpen(const QString& path, const std::string& reason) {
  return QStringLiteral("Cannot open file \"%1\". %2").arg(path, QString::fromLocal8Bit(reason));
}

QString Damaged(const QString& path, const QString& reasons) {
  return QStringLiteral(
             "The settings file \"%1\" is damaged (%2); the defaults stand in for "
             "what could not be read")
      .arg(path, reasons);
}

QString UnableToWrite(const QString& path) {
  return QStringLiteral("Unable to write to %1").arg(path);
}

// ---- The private copy QSettings works on ----

// QSettings opens the path it is given as it likes: a named pipe there would
// hold it up, it reads a file whole however large, it trusts a file's size and
// time to tell whether its cache of what it read is still good, and it puts a
// lock file beside the file it writes. So it only ever sees a file of the
// game's own, in a fresh temporary folder that goes with this object: the
// bytes come from the settings file by a bounded read that refuses anything
// but a regular file, and go back to it by an atomic replace that refuses
// what must not be overwritten.
class PrivateIniCopy {
 public:
  bool Usable() const { return folder_.isValid(); }
  QString Path() const { return folder_.filePath(QLatin1String(kSettingsFileName)); }

  bool Put(const QByteArray& bytes) const {
    QFile file(Path());
    return Usable() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
           file.flush();
  }
  std::optional<QByteArray> Take() const {
    QFile file(Path());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
  }

 private:
  QTemporaryDir folder_;
};

// ---- Reading ----

struct SettingsBytes {
  QByteArray bytes;
  QString problem;
};

// Reads from fd until its end or until limit bytes; false on a read error.
bool ReadUpTo(int fd, std::size_t limit, QByteArray& bytes) {
  bytes.resize(static_cast<qsizetype>(limit));
  std::size_t filled = 0;
  while (filled < limit) {
    const ssize_t got = read(fd, bytes.data() + filled, limit - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(static_cast<qsizetype>(filled));
  return true;
}

// The settings file's bytes, without blocking and never more than the bound
// and one byte (the sign of a file that grew past it after it was opened).
// Nothing, and no problem, when there is no file.
SettingsBytes ReadSettingsBytes(const QString& path) {
  const RegularFileOpen opened = OpenRegularFile(LocalPath(path));
  if (opened.missing) return {};
  if (opened.fd < 0) return {{}, CannotOpen(path, opened.problem)};
  SettingsBytes read;
  const bool whole = opened.size <= kLargestSettingsFile &&
                     ReadUpTo(opened.fd, kLargestSettingsFile + 1, read.bytes);
  const int error = errno;
  close(opened.fd);
  if (opened.size > kLargestSettingsFile || read.bytes.size() > qsizetype{kLargestSettingsFile}) {
    return {{}, Damaged(path, QStringLiteral("larger than 64 KiB"))};
  }
  if (!whole) return {{}, CannotOpen(path, std::strerror(error))};
  return read;
}

// The values of one settings file as QSettings read them, and those of ours
// that are there but cannot be used.
class FieldReader {
 public:
  explicit FieldReader(const QSettings& ini) : ini_(ini) {}

  // The text of a single value; a list or a value of any other kind is not
  // one of ours.
  std::optional<QString> Text(const QString& key) {
    if (!ini_.contains(key)) return std::nullopt;
    const QVariant value = ini_.value(key);
    if (value.typeId() == QMetaType::QString) return value.toString();
    NoteUnusable(key);
    return std::nullopt;
  }

  // The texts of a list, or of a single value as a list of one.
  std::optional<QStringList> Texts(const QString& key) {
    if (!ini_.contains(key)) return std::nullopt;
    const QVariant value = ini_.value(key);
    // "@Invalid()" is how QSettings itself writes an empty list.
    if (!value.isValid()) return QStringList();
    if (value.typeId() == QMetaType::QStringList) return value.toStringList();
    if (value.typeId() == QMetaType::QString) return QStringList{value.toString()};
    NoteUnusable(key);
    return std::nullopt;
  }

  // Names the key as the player sees it in the file: "[Sound] Volume".
  void NoteUnusable(const QString& key) {
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    unusable_.append(slash < 0
                         ? QStringLiteral("[General] ") + key
                         : QStringLiteral("[%1] %2").arg(key.first(slash), key.sliced(slash + 1)));
  }

  const QStringList& Unusable() const { return unusable_; }

 private:
  const QSettings& ini_;
  QStringList unusable_;
};

// Sets field from the key's text through parse, when the file has the key.
template <typename Field, typename Parse>
void ReadField(FieldReader& reader, const QString& key, Parse parse, Field& field) {
  const std::optional<QString> text = reader.Text(key);
  if (!text) return;
  if (const auto value = parse(text->trimmed())) {
    field = *value;
  } else {
    reader.NoteUnusable(key);
  }
}

std::optional<bool> SwitchFromText(const QString& text) {
  if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
  if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
  return std::nullopt;
}

std::optional<BellSound> BellFromText(const QString& text) {
  const std::optional<bool> on = SwitchFromText(text);
  if (!on) return std::nullopt;
  return *on ? BellSound::On : BellSound::Off;
}

std::optional<FocusLoss> FocusLossFromText(const QString& text) {
  const std::optional<bool> pauses = SwitchFromText(text);
  if (!pauses) return std::nullopt;
  return *pauses ? FocusLoss::PausesRound : FocusLoss::RoundRunsOn;
}

std::optional<ScreenMode> ScreenModeFromText(const QString& text) {
  const std::optional<bool> fullScreen = SwitchFromText(text);
  if (!fullScreen) return std::nullopt;
  return *fullScreen ? ScreenMode::FullScreen : ScreenMode::Windowed;
}

std::optional<int> WindowScaleFromText(const QString& text) {
  bool isNumber = false;
  const int scale = text.toInt(&isNumber);
  if (!isNumber || scale < 1 || scale > kLargestWindowScale) return std::nullopt;
  return scale;
}

std::optional<int> BellVolumeFromText(const QString& text) {
  bool isNumber = false;
  const int volume = text.toInt(&isNumber);
  if (!isNumber || volume < 0 || volume > kLoudestBell) return std::nullopt;
  return volume;
}

// A language's code, "de" or "pt_BR" or "zh-Hant-TW", or empty for the
// desktop's language.
std::optional<QString> LanguageFromText(const QString& text) {
  static const QRegularExpression kLanguageCode(
      QStringLiteral("^[A-Za-z]{2,3}([-_][A-Za-z0-9]{1,8}){0,4}$"));
  if (!text.isEmpty() && !kLanguageCode.match(text).hasMatch()) return std::nullopt;
  return text;
}

std::optional<QString> NameFromText(const QString& text) { return text; }

// A direction's keys in slot order; a slot left empty is an empty text, and
// empty slots at the end may be left out.
using DirectionKeys = std::array<PhysicalKey, kKeysPerDirection>;
std::optional<DirectionKeys> DirectionKeysFromTexts(const QStringList& texts) {
  DirectionKeys keys{};
  if (texts.size() > qsizetype{kKeysPerDirection}) return std::nullopt;
  for (qsizetype slot = 0; slot < texts.size(); ++slot) {
    const std::optional<PhysicalKey> key = PhysicalKeyFromText(texts[slot].trimmed());
    if (!key) return std::nullopt;
    keys[static_cast<std::size_t>(slot)] = *key;
  }
  return keys;
}

// A command's key sequences; an empty value gives it none.
std::optional<QList<QKeySequence>> ShortcutsFromTexts(const QStringList& texts) {
  QList<QKeySequence> shortcuts;
  for (const QString& text : texts) {
    if (text.trimmed().isEmpty()) continue;
    const std::optional<QKeySequence> shortcut = ShortcutFromText(text.trimmed());
    if (!shortcut) return std::nullopt;
    shortcuts.append(*shortcut);
  }
  return shortcuts;
}

// Hands the key's list to apply through parse, when the file has the key.
template <typename Parse, typename Apply>
void ReadList(FieldReader& reader, const QString& key, Parse parse, Apply apply) {
  const std::optional<QStringList> texts = reader.Texts(key);
  if (!texts) return;
  if (const auto value = parse(*texts)) {
    apply(*value);
  } else {
    reader.NoteUnusable(key);
  }
}

void ReadKeys(FieldReader& reader, KeyBindings& keys) {
  for (const Direction direction : kDirections) {
    ReadList(reader, DirectionKey(direction), DirectionKeysFromTexts,
             [&keys, direction](const DirectionKeys& read) {
               for (int slot = 0; slot < kKeysPerDirection; ++slot) {
                 keys.SetKey(direction, slot, read[static_cast<std::size_t>(slot)]);
               }
             });
  }
  for (const CommandKeyName& command : kCommandKeyNames) {
    ReadList(reader, CommandKey(command), ShortcutsFromTexts,
             [&keys, &command](const QList<QKeySequence>& read) {
               keys.SetShortcuts(command.command, read);
             });
  }
}

Settings SettingsFrom(FieldReader& reader) {
  Settings settings;
  ReadField(reader, kLanguageKey, LanguageFromText, settings.language);
  ReadField(reader, kBellKey, BellFromText, settings.bell);
  ReadField(reader, kBellVolumeKey, BellVolumeFromText, settings.bellVolume);
  ReadField(reader, kPauseOnFocusLossKey, FocusLossFromText, settings.focusLoss);
  ReadField(reader, kFullScreenKey, ScreenModeFromText, settings.screenMode);
  ReadField(reader, kWindowScaleKey, WindowScaleFromText, settings.windowScale);
  // Any text is a name; only its ends' spaces go.
  ReadField(reader, kHallOfFameNameKey, NameFromText, settings.hallOfFameName);
  ReadKeys(reader, settings.keys);
  return settings;
}

// What was wrong with a file QSettings has read, or an empty string.
QString DamageOf(const QString& path, const QSettings& ini, const QStringList& unusable) {
  QStringList reasons;
  // QSettings notices a bad line only when it parses that line's section.
  ini.allKeys();
  if (ini.status() == QSettings::FormatError) {
    reasons.append(QStringLiteral("lines that are not settings"));
  }
  if (!unusable.isEmpty()) {
    reasons.append(QStringLiteral("unusable values: ") + unusable.join(QStringLiteral(", ")));
  }
  return reasons.isEmpty() ? QString() : Damaged(path, reasons.join(QStringLiteral("; ")));
}

// ---- Writing ----

// A list of texts as a value that reads back as the same list: none as an
// empty value, one as itself.
QVariant ListValue(const QStringList& texts) {
  if (texts.isEmpty()) return QString();
  if (texts.size() == 1) return texts.front();
  return texts;
}

// Only the keys the player changed are written: the defaults include the
// desktop's own standard sequences, which must go on following the desktop.
void StoreKeys(QSettings& ini, const KeyBindings& keys) {
  const KeyBindings defaults = KeyBindings::Defaults();
  for (const Direction direction : kDirections) {
    QStringList texts;
    bool changed = false;
    for (int slot = 0; slot < kKeysPerDirection; ++slot) {
      texts.append(PhysicalKeyText(keys.KeyOf(direction, slot)));
      changed = changed || keys.KeyOf(direction, slot) != defaults.KeyOf(direction, slot);
    }
    while (!texts.isEmpty() && texts.back().isEmpty()) texts.removeLast();
    if (changed) ini.setValue(DirectionKey(direction), ListValue(texts));
  }
  for (const CommandKeyName& command : kCommandKeyNames) {
    const QList<QKeySequence> shortcuts = keys.ShortcutsOf(command.command);
    if (shortcuts == defaults.ShortcutsOf(command.command)) continue;
    QStringList texts;
    for (const QKeySequence& shortcut : shortcuts) texts.append(ShortcutText(shortcut));
    ini.setValue(CommandKey(command), ListValue(texts));
  }
}

void StoreSettings(QSettings& ini, const Settings& settings) {
  ini.setValue(kLanguageKey, settings.language);
  ini.setValue(kBellKey, settings.bell == BellSound::On);
  ini.setValue(kBellVolumeKey, settings.bellVolume);
  ini.setValue(kPauseOnFocusLossKey, settings.focusLoss == FocusLoss::PausesRound);
  ini.setValue(kFullScreenKey, settings.screenMode == ScreenMode::FullScreen);
  ini.setValue(kWindowScaleKey, settings.windowScale);
  // Only once the player has given a name: until then the account's stands.
  if (!settings.hallOfFameName.isEmpty()) ini.setValue(kHallOfFameNameKey, settings.hallOfFameName);
  StoreKeys(ini, settings.keys);
}

// The settings as QSettings writes them.
std::optional<QByteArray> IniText(const Settings& settings) {
  const PrivateIniCopy copy;
  if (!copy.Usable()) return std::nullopt;
  {
    QSettings ini(copy.Path(), QSettings::IniFormat);
    StoreSettings(ini, settings);
    ini.sync();
    if (ini.status() != QSettings::NoError) return std::nullopt;
  }
  return copy.Take();
}

// Keeps every problem not yet said, each once.
void AddProblem(QString& pending, const QString& problem) {
  if (problem.isEmpty() || pending.split(QLatin1Char('\n')).contains(problem)) return;
  if (!pending.isEmpty()) pending += QLatin1Char('\n');
  pending += problem;
}

// What a settings file holds, and why it could not be read, naming it; empty
// when it was read or is simply not there yet.
struct SettingsRead {
  Settings settings;
  QString problem;
};

// Reads the file at path without ever blocking; fields it lacks or cannot
// read keep their defaults.
SettingsRead ReadSettings(const QString& path) {
  SettingsRead read;
  const SettingsBytes file = ReadSettingsBytes(path);
  if (!file.problem.isEmpty() || file.bytes.isEmpty()) {
    read.problem = file.problem;
    return read;
  }
  const PrivateIniCopy copy;
  if (!copy.Put(file.bytes)) {
    read.problem = CannotOpen(path, "No temporary folder to read it in");
    return read;
  }
  const QSettings ini(copy.Path(), QSettings::IniFormat);
  FieldReader reader(ini);
  read.settings = SettingsFrom(reader);
  read.problem = DamageOf(path, ini, reader.Unusable());
  return read;
}

// Writes settings to path whole, creating its folder; returns why it could
// not, naming the file, or an empty string.
QString WriteSettings(const QString& path, const Settings& settings) {
  const std::optional<QByteArray> text = IniText(settings);
  if (!text) return UnableToWrite(path);
  try {
    const std::string file = LocalPath(path);
    CreateFoldersAbove(file);
    const std::array<std::string_view, 1> pieces{
        std::string_view(text->constData(), static_cast<std::size_t>(text->size()))};
    ReplaceFileContents(file, pieces);
  } catch (const std::exception&) {
    return UnableToWrite(path);
  }
  return {};
}

}  // namespace

QString SettingsFilePath() {
  namespace fs = std::filesystem;
  // The XDG base directory rules ignore a relative path as invalid.
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  fs::path folder;
  if (configHome != nullptr && fs::path(configHome).is_absolute()) {
    folder = configHome;
  } else {
    const std::string home = UserFoldersFromEnvironment().home;
    if (home.empty()) return {};
    folder = fs::path(home) / ".config";
  }
  return QFile::decodeName(
      QByteArray::fromStdString((folder / kSettingsFolder / kSettingsFileName).string()));
}

SettingsStore::SettingsStore(const QString& path) : path_(path) {
  if (path_.isEmpty()) return;
  SettingsRead read = ReadSettings(path_);
  current_ = std::move(read.settings);
  problem_ = std::move(read.problem);
}

void SettingsStore::Change(const Settings& settings) {
  const bool differs = settings != current_;
  current_ = settings;
  // The game follows the change at once; the file is written after, and a
  // file that cannot be written takes nothing back from this run.
  emit Changed(current_);
  if (!differs || path_.isEmpty()) return;
  AddProblem(problem_, WriteSettings(path_, current_));
}

std::optional<QString> SettingsStore::TakeProblem() {
  if (problem_.isEmpty()) return std::nullopt;
  return std::exchange(problem_, QString());
}

}  // namespace kv
