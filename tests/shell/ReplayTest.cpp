// SPDX-License-Identifier: GPL-3.0-or-later
// The game window recording a session and playing a recording back, on Qt's
// offscreen platform, compared with kervandal-sim playing the same script.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>
#include <sstream>
#include <string>

#include "platform/Bmp.h"
#include "session/ReplayPlayer.h"
#include "session/ScriptReader.h"
#include "session/StateJson.h"
#include "shell/TitleScreen.h"
#include "tests/MemorySink.h"
#include "tests/TempFolder.h"
#include "tests/session/ReplayOf.h"
#include "tests/shell/GameWindowProbe.h"
#include "tests/shell/ModalWindows.h"
#include "tests/sim/SimProcess.h"

namespace {

using kv::test::GameWindowProbe;
using kv::test::TempFolder;

constexpr int kReplayLimitMs = 30000;

std::string LastLine(const std::string& text) {
  const auto end = text.find_last_not_of('\n');
  const auto start = text.rfind('\n', end);
  return text.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

class ReplayTest : public ::testing::Test {
 protected:
  // kervandal-sim's output for script, run in work with the window's sheet.
  kv::sim::test::ProcessResult RunSim(const TempFolder& work, const std::string& script,
                                      const std::vector<std::string>& options = {}) {
    std::vector<std::string> args{"--sheet", files_.tileSheet};
    args.insert(args.end(), options.begin(), options.end());
    return kv::sim::test::RunSimProgram(args, work.Path(), script);
  }

  TempFolder folder_;
  kv::SessionSetup files_ = kv::test::SetupIn(folder_);
  kv::test::CountingBell bell_;
};

// The player's key releases and START clicks during the replay are ignored,
// and no title screen covers it.
TEST_F(ReplayTest, ReplayEndsWithTheRunnersStateAndFramePixelForPixel) {
  const std::string recording =
      "hiscore 350\ntick 5\nstart\ntick 4\nkey 38\ntick 3\nkey 38\nkey 37\ntick 30\n"
      "key 38\nkey 38\ntick 12\nkey 39\nkey 39\nkey 38\ntick 40\nkey 40\n";
  kv::TitleScreen title;
  files_.scoreFile.reset();
  GameWindowProbe window(files_, bell_);
  window.SetSecondaryWindows({&title, nullptr, nullptr});
  window.Replay(kv::test::ReplayOf(recording));
  window.show();
  window.activateWindow();
  bool titleShown = false;
  int interruptions = 0;
  QTimer meddler;
  meddler.setInterval(15);
  QObject::connect(&meddler, &QTimer::timeout, [&] {
    titleShown = titleShown || title.isVisible() || QApplication::activeModalWidget() != nullptr;
    QTest::keyRelease(&window, interruptions % 2 == 0 ? Qt::Key_Left : Qt::Key_Up);
    QTest::mouseClick(window.StartButton(), Qt::LeftButton);
    ++interruptions;
  });
  meddler.start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.TickTimer()->isActive(); }, kReplayLimitMs));
  meddler.stop();
  EXPECT_GT(interruptions, 0);
  EXPECT_FALSE(titleShown);
  EXPECT_EQ(window.windowTitle(), "Kervandal - replay");

  const TempFolder work;
  const auto result = RunSim(work, recording + "state\nframe replayed.bmp\n");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(kv::StateJson(window.Session()) + "\n", result.out);
  const kv::Image frame = kv::LoadBmp((work.Path() / "replayed.bmp").string());
  const QImage shown = window.PlayArea()
                           ->grab(QRect(0, 0, 480, 432))
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(frame.Width(), frame.Height()));
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFFu, frame.Pixel(x, y)) << x << "," << y;
    }
  }
  // The last frame stays: nothing ticks any more.
  const std::int64_t ticks = window.Session().Ticks();
  QTest::qWait(100);
  EXPECT_EQ(window.Session().Ticks(), ticks);
}

// A recording is read as it plays: a bad line further in than what is read
// before the window opens stops the replay there, with one error box that
// quotes only a short part of it, and the program is to fail.
TEST_F(ReplayTest, BadLineFarIntoTheRecordingStopsTheReplayThereWithOneErrorBox) {
  std::string recording = "hiscore 0\n";
  for (std::int64_t i = 0; i < kv::ReplayPlayer::kReadAhead; ++i) recording += "tick 0\n";
  recording += "tick 3\n" + std::string(1000, 'w') + " 5\ntick 5\n";
  files_.scoreFile.reset();
  GameWindowProbe window(files_, bell_);
  kv::ReplayPlayer player = kv::test::ReplayOf(recording);
  ASSERT_FALSE(player.Error());
  window.Replay(std::move(player));
  std::vector<QString> boxes;
  kv::test::WhenModal([&boxes](QDialog& box) {
    boxes.push_back(static_cast<QMessageBox&>(box).text());
    box.done(0);
  });
  window.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.TickTimer()->isActive(); }, kReplayLimitMs));
  QTest::qWait(100);
  EXPECT_EQ(window.Session().Ticks(), 3);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], QStringLiteral("line 4099: unknown command \"") +
                          QString(24, QLatin1Char('w')) + QStringLiteral("\"...."));
  EXPECT_EQ(window.ExitStatus(), EXIT_FAILURE);
}

// What the player did in the window, and nothing else: an auto-repeated
// release never reaches the rules, so it is not recorded either.
TEST_F(ReplayTest, RecordingOfTheWindowChecksOutInTheRunner) {
  kv::test::WriteWhole(*files_.scoreFile, "[Score]\nHiscore=350\n");
  kv::test::MemoryRecording recording;
  {
    GameWindowProbe window(files_, bell_);
    window.TickTimer()->stop();
    window.Session().Record(std::make_unique<kv::test::MemorySink>(recording));
    for (int i = 0; i < 3; ++i) window.Tick();
    QTest::mouseClick(window.StartButton(), Qt::LeftButton);
    window.Tick();
    QTest::keyRelease(&window, Qt::Key_Up);
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&window, &repeat);
    QTest::keyRelease(&window, Qt::Key_Right);
    for (int i = 0; i < 60; ++i) window.Tick();
    window.close();
  }
  EXPECT_EQ(recording.written.rfind("hiscore 350\ntick 3\nstart\ntick 1\nkey 38\nkey 39\n", 0), 0u)
      << recording.written;
  EXPECT_EQ(LastLine(recording.written), "state");
  kv::test::WriteWhole(folder_.File("window.sim"), recording.written);
  const auto result = RunSim(folder_, "", {"--check", "window.sim"});
  EXPECT_EQ(result.status, 0) << result.out << result.err;
}

}  // namespace
