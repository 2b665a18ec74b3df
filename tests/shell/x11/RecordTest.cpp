// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a player runs it, on a real X server under a window manager:
// kervandal --record played with real clicks and key releases and closed
// through the window manager, then checked by kervandal-sim; and recordings
// that --replay refuses. The game runs as its own process, a copy of the
// built program in a folder of the test's own, so that its score file lies
// there too.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Generous: the sanitizer build starts slowly on a busy machine.
constexpr int kWaitLimitMs = 60000;

// Runs an X helper to its end, with the words of command split at spaces;
// what it printed.
QString RunTool(const QString& command, int* exitCode = nullptr) {
  QStringList words = command.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QProcess tool;
  tool.start(words.takeFirst(), words);
  if (!tool.waitForFinished(kWaitLimitMs)) return {};
  if (exitCode != nullptr) *exitCode = tool.exitCode();
  return QString::fromUtf8(tool.readAllStandardOutput());
}

// The visible windows whose title is exactly title, as X window ids.
QStringList VisibleWindows(const QString& title) {
  return RunTool(QStringLiteral("xdotool search --onlyvisible --name ^%1$").arg(title))
      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString ActiveWindow() { return RunTool(QStringLiteral("xdotool getactivewindow")).trimmed(); }

void ClickAt(const QString& window, int x, int y) {
  RunTool(QStringLiteral("xdotool mousemove --window %1 %2 %3 click 1").arg(window).arg(x).arg(y));
}

QString ReadText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList LinesStartingWith(const QString& text, const QString& start) {
  QStringList lines;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (line.startsWith(start)) lines << line;
  }
  return lines;
}

// A window manager for the run of one test: the close request, which the game
// answers like its close box, comes from it, and so does the active window.
class WindowManager {
 public:
  WindowManager() {
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    process_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
  }
  ~WindowManager() {
    process_.terminate();
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished(5000);
  }
  bool Ready() {
    return QTest::qWaitFor(
        [] {
          int status = -1;
          RunTool(QStringLiteral("wmctrl -m"), &status);
          return status == 0;
        },
        kWaitLimitMs);
  }

 private:
  QProcess process_;
};

// The game and what it needs, in a folder of the test's own: the program
// beside its score file, the tile sheet in the working directory.
class GameFolder {
 public:
  GameFolder() {
    QFile::copy(QStringLiteral(KV_GAME_PROGRAM), Path("kervandal"));
    QFile::copy(QStringLiteral(KV_BINARY_DIR "/Dax_K.bmp"), Path("Dax_K.bmp"));
  }
  bool Valid() const { return folder_.isValid() && QFile::exists(Path("kervandal")); }
  QString Path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

  void Write(const char* name, const QByteArray& text) const {
    QFile file(Path(name));
    if (file.open(QIODevice::WriteOnly)) file.write(text);
  }

  // Starts the game with arguments; its messages are kept for failures.
  void Start(QProcess& game, const QStringList& arguments) const {
    game.setWorkingDirectory(folder_.path());
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(Path("kervandal"), arguments);
  }

 private:
  QTemporaryDir folder_;
};

// Title screen and game window share the caption and the place on the
// screen; the title screen is the one in front, and it goes with GAME.
QString CloseTitleScreen() {
  const QString title = QStringLiteral("Kervandal");
  QString titleScreen;
  if (!QTest::qWaitFor(
          [&] {
            const QStringList windows = VisibleWindows(title);
            titleScreen = ActiveWindow();
            return windows.size() == 2 && windows.contains(titleScreen);
          },
          kWaitLimitMs)) {
    return {};
  }
  ClickAt(titleScreen, 40, 439);  // GAME, on the title screen's bottom bar
  QStringList windows;
  const bool closed =
      QTest::qWaitFor([&] { return (windows = VisibleWindows(title)).size() == 1; }, kWaitLimitMs);
  return closed && windows.front() != titleScreen ? windows.front() : QString();
}

TEST(RecordUnderXTest, RecordedSessionChecksOutWithEveryReleaseAndTheSavedBestScore) {
  WindowManager manager;
  ASSERT_TRUE(manager.Ready());
  GameFolder folder;
  ASSERT_TRUE(folder.Valid());
  folder.Write("kervandal.ini", "[Score]\nHiscore=4321\n");
  const QString recordingPath = folder.Path("session.sim");
  QProcess game;
  folder.Start(game, {QStringLiteral("--record"), recordingPath});
  const auto recording = [&] { return ReadText(recordingPath); };

  const QString gameWindow = CloseTitleScreen();
  ASSERT_FALSE(gameWindow.isEmpty()) << game.readAll().toStdString();
  ClickAt(gameWindow, 44, 440);  // START
  // The file is flushed as the session goes, so what reached the rules
  // shows there within a second.
  ASSERT_TRUE(QTest::qWaitFor([&] { return recording().contains(QStringLiteral("\nstart\n")); },
                              kWaitLimitMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return ActiveWindow() == gameWindow; }, kWaitLimitMs));
  // Each a press and a release: the arrows, then two keys that only a
  // parked tank would answer.
  RunTool(QStringLiteral("xdotool key --delay 40 Up Up Left Right Down Up space a"));
  const QStringList sent{QStringLiteral("key 38"), QStringLiteral("key 38"),
                         QStringLiteral("key 37"), QStringLiteral("key 39"),
                         QStringLiteral("key 40"), QStringLiteral("key 38"),
                         QStringLiteral("key 32"), QStringLiteral("key 65")};
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return LinesStartingWith(recording(), QStringLiteral("key ")).size() >= sent.size(); },
      kWaitLimitMs));
  RunTool(QStringLiteral("wmctrl -i -c ") + gameWindow);
  ASSERT_TRUE(game.waitForFinished(kWaitLimitMs));
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.exitCode(), 0) << game.readAll().toStdString();

  const QString text = recording();
  EXPECT_TRUE(text.startsWith(QStringLiteral("hiscore 4321\n"))) << text.toStdString();
  EXPECT_EQ(LinesStartingWith(text, QStringLiteral("key ")), sent);
  EXPECT_TRUE(text.endsWith(QStringLiteral("\nstate\n"))) << text.toStdString();
  QProcess check;
  check.setWorkingDirectory(QFileInfo(recordingPath).path());
  check.start(QStringLiteral(KV_SIM_PROGRAM), {QStringLiteral("--check"), recordingPath});
  ASSERT_TRUE(check.waitForFinished(kWaitLimitMs));
  EXPECT_EQ(check.exitCode(), 0) << check.readAll().toStdString();

  const QStringList expected = LinesStartingWith(text, QStringLiteral("# expect: "));
  ASSERT_EQ(expected.size(), 1);
  const QRegularExpressionMatch finalBest =
      QRegularExpression(QStringLiteral("\"hiscore\":(-?\\d+),")).match(expected.front());
  ASSERT_TRUE(finalBest.hasMatch());
  EXPECT_TRUE(ReadText(folder.Path("kervandal.ini"))
                  .contains(QStringLiteral("Hiscore=") + finalBest.captured(1)));
}

struct BadRecording {
  const char* what;
  QByteArray text;  // empty: no file at all
};

// The error box comes before any game window, and the program fails after it.
TEST(RecordUnderXTest, RefusedRecordingShowsTheErrorBoxThenFails) {
  WindowManager manager;
  ASSERT_TRUE(manager.Ready());
  const BadRecording cases[] = {{"missing file", QByteArray()},
                                {"refused line", "hiscore 0\ntick\nwarp 3\n"}};
  for (const BadRecording& c : cases) {
    SCOPED_TRACE(c.what);
    GameFolder folder;
    ASSERT_TRUE(folder.Valid());
    if (!c.text.isEmpty()) folder.Write("bad.sim", c.text);
    QProcess game;
    folder.Start(game, {QStringLiteral("--replay"), folder.Path("bad.sim")});
    QStringList boxes;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (boxes = VisibleWindows(QStringLiteral("Dax_K"))).size() == 1; },
        kWaitLimitMs));
    EXPECT_TRUE(VisibleWindows(QStringLiteral("Kervandal")).isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ActiveWindow() == boxes.front(); }, kWaitLimitMs));
    RunTool(QStringLiteral("xdotool key Return"));
    ASSERT_TRUE(game.waitForFinished(kWaitLimitMs));
    EXPECT_EQ(game.exitCode(), 1) << game.readAll().toStdString();
  }
}

}  // namespace
