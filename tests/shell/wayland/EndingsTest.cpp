// SPDX-License-Identifier: GPL-3.0-or-later
// The compositor goes while the game plays, natively and under XWayland, as a
// crashed or restarting desktop shell or a logout takes it: the game, which
// no code of its own may outlive then, has its new best score on disk
// already, and its recording holds whole lines that check out or say they
// were cut off.

#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <ostream>
#include <string>

#include "tests/shell/GameCopy.h"
#include "tests/shell/RecordingCheck.h"
#include "tests/shell/wayland/GameUnderSway.h"

namespace {

using kv::test::ReadText;

constexpr int kLowBest = 10;

// The best score the score file holds, or -1.
int StoredBest(const QString& scoreFile) {
  const QRegularExpressionMatch match =
      QRegularExpression(QStringLiteral("Hiscore=(\\d+)")).match(ReadText(scoreFile));
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The keys of one round, sent in one burst that the game takes between two
// of its ticks, so that no shell moves meanwhile: START (F2), then the tanks
// of a stage, each steered to a column of its own and driven across: Up until
// it docks and the next one rises a little, then Down until that one is back
// at the bottom, where Down stops. Two more tanks than a stage needs are
// sent, for a burst that a tick splits after all.
QStringList StageKeys() {
  QStringList keys{QStringLiteral("F2")};
  const auto press = [&keys](const char* key, int times) {
    for (int i = 0; i < times; ++i) keys << QString::fromLatin1(key);
  };
  for (const int column : {0, -7, -14, -21, 7, 14, 21}) {
    press(column < 0 ? "Left" : "Right", column < 0 ? -column : column);
    press("Up", 30);
    press("Down", 30);
  }
  return keys;
}

struct EndingCase {
  kv::test::Platform platform;
  int signal;
  friend void PrintTo(const EndingCase& c, std::ostream* out) {
    *out << kv::test::PlatformName(c.platform) << " SIG" << sigabbrev_np(c.signal);
  }
};

class CompositorGoes : public ::testing::TestWithParam<EndingCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(sway_.Started()) << "sway did not start"; }

  kv::test::Sway sway_{GetParam().platform};
};

TEST_P(CompositorGoes, TheNewBestIsOnDiskAndTheRecordingWhole) {
  kv::test::GameCopy game(kv::test::ScoreFile::Writable);
  const QString scoreFile = game.Path(QStringLiteral("kervandal.ini"));
  const QString recordingPath = game.Path(QStringLiteral("session.sim"));
  QFile stored(scoreFile);
  ASSERT_TRUE(stored.open(QIODevice::WriteOnly));
  stored.write(QStringLiteral("[Score]\nHiscore=%1\n").arg(kLowBest).toUtf8());
  stored.close();
  ASSERT_TRUE(game.Start({"--record", recordingPath}, sway_.GameEnvironment()));
  const std::optional<kv::test::ShownWindow> window = sway_.LeaveTitleScreen();
  ASSERT_TRUE(window.has_value()) << "GAME did not close the title screen";

  // Rounds until one clears a stage; the new best reaches the file within
  // about a second, while the game plays.
  bool newBest = false;
  for (int round = 0; round < 20 && !newBest; ++round) {
    ASSERT_TRUE(sway_.KeysAtOnce(StageKeys()));
    newBest = QTest::qWaitFor([&] { return StoredBest(scoreFile) > kLowBest; }, 1500);
  }
  ASSERT_TRUE(newBest) << "no stage cleared in 20 rounds";
  const int best = StoredBest(scoreFile);

  ASSERT_TRUE(sway_.EndCompositor(GetParam().signal));
  ASSERT_TRUE(game.AwaitExit()) << "the game outlived its compositor";
  EXPECT_EQ(StoredBest(scoreFile), best);
  const QString recording = ReadText(recordingPath);
  EXPECT_TRUE(recording.endsWith(QLatin1Char('\n'))) << "a part of a line at the end";
  kv::test::ExpectRecordingChecksOut(recordingPath, kv::test::CutOff::Accepted);
}

std::string EndingName(const ::testing::TestParamInfo<EndingCase>& ending) {
  return std::string(kv::test::PlatformName(ending.param.platform)) + "_SIG" +
         sigabbrev_np(ending.param.signal);
}

INSTANTIATE_TEST_SUITE_P(Endings, CompositorGoes,
                         ::testing::Values(EndingCase{kv::test::Platform::Wayland, SIGKILL},
                                           EndingCase{kv::test::Platform::Wayland, SIGTERM},
                                           EndingCase{kv::test::Platform::XWayland, SIGKILL}),
                         EndingName);

}  // namespace
