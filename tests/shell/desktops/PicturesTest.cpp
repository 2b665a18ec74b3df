// SPDX-License-Identifier: GPL-3.0-or-later
// The game under GNOME's and KDE's compositors, natively and under XWayland,
// shows exactly its own pictures over a loud desktop: the title screen's tank
// and the idle play area, pixel for pixel, as each compositor itself says it
// shows them. A picture with a see-through pixel lets the desktop through.

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <optional>
#include <ostream>
#include <tuple>

#include "tests/shell/GameCopy.h"
#include "tests/shell/ScreenPictures.h"
#include "tests/shell/desktops/HeadlessDesktop.h"

// Places in failures as numbers, not as bytes.
inline void PrintTo(QPoint point, std::ostream* out) {
  *out << '(' << point.x() << ", " << point.y() << ')';
}

namespace {

using kv::test::Desktop;
using kv::test::HeadlessDesktop;

using kv::test::kGameSize;
using kv::test::kSettleMs;

class DesktopPicturesTest : public ::testing::TestWithParam<kv::test::DesktopCase> {
 protected:
  void SetUp() override { ASSERT_TRUE(desktop_.Started()) << "the compositor did not start"; }

  bool Native() const { return std::get<1>(GetParam()); }

  // The picture's window lies where the compositor says the window in front
  // of that size does, where it can say.
  void ExpectPlaceOfWindowInFront(QPoint origin, const char* window) {
    if (desktop_.Kind() == Desktop::Gnome && Native()) return;
    const std::optional<QPoint> place = desktop_.ClientPlace(kGameSize);
    ASSERT_TRUE(place.has_value()) << window;
    EXPECT_EQ(origin, *place) << window;
  }

  // Through XWayland the game centres its windows itself, frame included.
  // The compositors' borders are alike on both sides, so the client area is
  // centred across; the title bar above is at least as high as the border
  // below, so it lies at or below the middle, by no more than half the title
  // bar (the highest one the compositor's place takes a window to have).
  void ExpectCentredByTheGame(QPoint place, const char* window) {
    if (Native()) return;
    const QPoint middle((kv::test::kScreenWidth - kGameSize.width()) / 2,
                        (kv::test::kScreenHeight - kGameSize.height()) / 2);
    EXPECT_EQ(place.x(), middle.x()) << window;
    EXPECT_GE(place.y(), middle.y()) << window;
    EXPECT_LE(place.y(), middle.y() + kv::test::kTitleBarLimit / 2) << window;
  }

  HeadlessDesktop desktop_{std::get<0>(GetParam())};
  kv::test::GameCopy game_{kv::test::ScoreFile::Writable};
};

TEST_P(DesktopPicturesTest, TitleScreenAndIdlePlayAreaAreExact) {
  const QString recordingPath = game_.Path(QStringLiteral("session.sim"));
  ASSERT_TRUE(
      game_.Start({QStringLiteral("--record"), recordingPath}, desktop_.GameEnvironment(Native())));
  // The game centres its windows again once it knows their frames.
  QTest::qWait(kSettleMs);

  // The tank, found on the screen where it is exact, in the title screen in
  // front, over the desktop's colour.
  const QImage tank = kv::test::Stretched(QStringLiteral(KV_SOURCE_DIR "/assets/tank_title.bmp"),
                                          kv::test::kTitlePicture.size());
  const std::optional<QPoint> tankShown = desktop_.AwaitShown(tank);
  ASSERT_TRUE(tankShown.has_value()) << "the title screen's picture is nowhere exact on the screen";
  const QPoint titlePlace = *tankShown - kv::test::kTitlePicture.topLeft();
  ExpectPlaceOfWindowInFront(titlePlace, "title screen");
  ExpectCentredByTheGame(titlePlace, "title screen");
  const QImage title = desktop_.Screenshot();
  ASSERT_FALSE(title.isNull());
  EXPECT_EQ(kv::test::Rgb(title.pixel(0, kv::test::kScreenHeight - 1)),
            kv::test::Rgb(kv::test::kLoudDesktop))
      << "the desktop";

  // Return on the title screen is GAME, F2 on the game window START.
  ASSERT_TRUE(desktop_.Keys({QStringLiteral("ff0d")}, {QStringLiteral("28")}));
  ASSERT_TRUE(desktop_.PointAt({0, 0}));
  QTest::qWait(kSettleMs);
  const QImage idle = desktop_.Screenshot();
  ASSERT_FALSE(idle.isNull());
  ASSERT_TRUE(desktop_.Keys({QStringLiteral("ffbf")}, {QStringLiteral("60")}));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return kv::test::ReadText(recordingPath).contains(QStringLiteral("\nstart\n")); },
      kv::test::kDesktopWaitLimitMs))
      << "START did not reach the game";
  const std::optional<QPoint> gamePlace = desktop_.ClientPlace(kGameSize);
  game_.Process().terminate();
  ASSERT_TRUE(game_.AwaitExit());

  // The play area below the stage's number, found where it is exact; then
  // all of it there.
  const QImage frame = kv::test::IdleFrame(game_, kv::test::ReadText(recordingPath));
  ASSERT_EQ(frame.size(), kv::test::kPlayArea.size());
  const int below = kv::test::kStageIndicator.bottom() + 1;
  const std::optional<QPoint> lower = kv::test::FindPicture(
      idle, frame.copy(0, below, kGameSize.width(), kv::test::kPlayAreaShown.height() - below));
  const QPoint origin = lower.value_or(gamePlace.value_or(QPoint())) - QPoint(0, lower ? below : 0);
  const QRect playArea = kv::test::kPlayAreaShown.translated(origin);
  EXPECT_EQ(kv::test::PictureDifference(idle, playArea, frame, kv::test::kStageIndicator), "")
      << kv::test::ShownAs(idle, playArea.topLeft(), frame, kv::test::kGrass, "grass") << "; "
      << kv::test::ShownAs(idle, playArea.topLeft(), frame, kv::test::kWater, "water");
  if (gamePlace.has_value()) {
    EXPECT_EQ(origin, *gamePlace) << "the game window's place";
  }
  // Centred as the title screen is, which lies exactly over it.
  ExpectCentredByTheGame(origin, "game window");
  if (!Native()) {
    EXPECT_EQ(origin, titlePlace) << "the game window under the title screen";
  }
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopPicturesTest,
                         ::testing::Combine(::testing::Values(Desktop::Gnome, Desktop::Kde),
                                            ::testing::Bool()),
                         kv::test::DesktopCaseName);

}  // namespace
