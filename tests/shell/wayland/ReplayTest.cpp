// SPDX-License-Identifier: GPL-3.0-or-later
// A round in motion as the compositor shows it: kervandal --replay plays a
// session with shells in the lanes and the tank moved, and its last frame,
// which stays, must be kervandal-sim's frame for the same session pixel for
// pixel over a loud desktop, natively and under XWayland.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTest>
#include <optional>
#include <vector>

#include "tests/shell/GameCopy.h"
#include "tests/shell/ScreenPictures.h"
#include "tests/shell/wayland/GameUnderSway.h"
#include "tests/sim/SimProcess.h"

namespace {

using kv::test::ShownWindow;

const QByteArray kSession =
    "hiscore 350\ntick 5\nstart\ntick 4\nkey 38\ntick 3\nkey 38\nkey 37\ntick 30\n"
    "key 38\nkey 38\ntick 12\nkey 39\nkey 39\nkey 38\ntick 40\nkey 40\ntick 20\n";

class ReplayUnderSwayTest : public kv::test::GameUnderSwayTest {};

TEST_P(ReplayUnderSwayTest, ReplaysLastFrameIsTheRunnersFramePixelForPixel) {
  kv::test::GameCopy game(kv::test::ScoreFile::Writable);
  const QString sessionPath = game.Path(QStringLiteral("session.sim"));
  const QString framePath = game.Path(QStringLiteral("last.bmp"));
  const QString scriptPath = game.Path(QStringLiteral("frame.sim"));
  for (const auto& [path, text] :
       {std::pair{sessionPath, kSession},
        std::pair{scriptPath, kSession + "frame " + framePath.toUtf8() + '\n'}}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  ASSERT_EQ(kv::sim::test::RunSimProgram({scriptPath.toStdString()}, KV_BINARY_DIR).status, 0);
  const QImage frame(framePath);
  ASSERT_EQ(frame.size(), kv::test::kPlayArea.size());

  ASSERT_TRUE(game.Start({"--replay", sessionPath}, sway_.GameEnvironment()));
  ASSERT_TRUE(sway_.ParkPointer());
  const std::optional<ShownWindow> window =
      sway_.AwaitSettled(QStringLiteral("Kervandal - replay"));
  ASSERT_TRUE(window.has_value()) << "no replay window";
  // The replay takes two seconds at the game's pace; the picture is awaited
  // until well after.
  QImage screen;
  const QRect playArea = kv::test::kPlayAreaShown.translated(window->area.topLeft());
  EXPECT_EQ(kv::test::AwaitPicture(sway_, playArea, frame, &screen, kv::test::kStageIndicator), "")
      << kv::test::ShownAs(screen, playArea.topLeft(), frame, kv::test::kGrass, "grass") << "; "
      << kv::test::ShownAs(screen, playArea.topLeft(), frame, kv::test::kWater, "water");
}

INSTANTIATE_TEST_SUITE_P(Platforms, ReplayUnderSwayTest,
                         ::testing::Values(kv::test::Platform::Wayland,
                                           kv::test::Platform::XWayland),
                         kv::test::PlatformTestName);

}  // namespace
