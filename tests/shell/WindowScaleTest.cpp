// SPDX-License-Identifier: GPL-3.0-or-later
// The game window at a whole scale, on an off-screen screen of 1920 x 1080
// (this program's own, see CMakeLists.txt): every control k times its place
// and size and its font k times as high, each pixel of the play area a k x k
// block, full screen by F11 or by the compositor and back to exactly the
// window that was, START clicked where it is shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "shell/ContentSize.h"
#include "shell/EventHook.h"
#include "shell/Settings.h"
#include "shell/SettingsFile.h"
#include "shell/WindowScale.h"
#include "tests/shell/GameWindowProbe.h"

namespace {

using kv::test::GameWindowProbe;

constexpr QSize kScreen(1920, 1080);
constexpr QSize kWindow(480, 455);

// The controls at scale one, in their holders' coordinates, as the game
// window places them.
struct Placed {
  const char* name;
  QRect bounds;
};
constexpr Placed kPlaced[] = {
    {"PlayArea", QRect(0, 0, 480, 455)},     {"Panel1", QRect(0, 425, 480, 30)},
    {"Panel2", QRect(448, -1, 32, 32)},      {"Panel6", QRect(121, 104, 238, 41)},
    {"Label1", QRect(442, 2, 36, 26)},       {"Label2", QRect(3, 2, 83, 26)},
    {"Label3", QRect(352, 10, 42, 12)},      {"Label5", QRect(241, 11, 54, 12)},
    {"PauseOverlay", QRect(0, 0, 480, 425)},
};

QWidget* Control(const QWidget& window, const char* name) {
  return window.findChild<QWidget*>(QString::fromLatin1(name));
}

QRect Times(const QRect& rect, int scale) { return {rect.topLeft() * scale, rect.size() * scale}; }

// Every placed control at scale, the direct children of the window shifted
// by offset (the contents in the middle of a full screen).
void ExpectLayoutAt(const QWidget& window, int scale, QPoint offset = {}) {
  for (const Placed& placed : kPlaced) {
    SCOPED_TRACE(placed.name);
    const QWidget* control = Control(window, placed.name);
    ASSERT_NE(control, nullptr);
    const QPoint shift = control->parentWidget() == &window ? offset : QPoint();
    EXPECT_EQ(control->geometry(), Times(placed.bounds, scale).translated(shift));
  }
}

class WindowScaleTest : public ::testing::Test {
 protected:
  WindowScaleTest() { window_->TickTimer()->stop(); }

  void UseSettings(kv::ScreenMode mode, int windowScale) {
    kv::Settings settings = store_.Current();
    settings.screenMode = mode;
    settings.windowScale = windowScale;
    store_.Change(settings);
    window_->UseSettings(store_);
  }

  void ShowWindow() {
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  // Waits until the window has taken the state asked for and the size that
  // goes with it.
  bool AwaitSize(QSize size) const {
    return QTest::qWaitFor([&] { return window_->size() == size; });
  }

  kv::test::TempFolder folder_;
  kv::test::CountingBell bell_;
  // Without a file: the changes apply and nothing is written.
  kv::SettingsStore store_{QString()};
  std::unique_ptr<GameWindowProbe> window_ =
      std::make_unique<GameWindowProbe>(kv::test::SetupIn(folder_), bell_);
};

TEST_F(WindowScaleTest, TheTestScreenIsFullHd) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), kScreen);
}

struct ScaleCase {
  const char* name;
  int chosen;
  // 455 x 3 rows are more than 1080: a window at 3x does not fit.
  int shown;
  friend void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }
};

class WindowScaleTable : public WindowScaleTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(WindowScaleTable, ControlsAndFontsAreScaledAndComeBack) {
  const QFont start = Control(*window_, "Label2")->font();
  UseSettings(kv::ScreenMode::Windowed, GetParam().chosen);
  const int scale = GetParam().shown;
  EXPECT_EQ(window_->size(), kWindow * scale);
  EXPECT_EQ(kv::WindowScaleOf(*window_), scale);
  ExpectLayoutAt(*window_, scale);
  const QFont scaled = Control(*window_, "Label2")->font();
  EXPECT_EQ(scaled.pixelSize(), start.pixelSize() * scale);
  EXPECT_EQ(scaled.bold(), start.bold());
  EXPECT_EQ(scaled.italic(), start.italic());

  UseSettings(kv::ScreenMode::Windowed, 1);
  EXPECT_EQ(window_->size(), kWindow);
  ExpectLayoutAt(*window_, 1);
  EXPECT_EQ(Control(*window_, "Label2")->font(), start);
}

INSTANTIATE_TEST_SUITE_P(Scales, WindowScaleTable,
                         ::testing::Values(ScaleCase{"Twice", 2, 2},
                                           ScaleCase{"ThriceOnTooFewLines", 3, 2}),
                         [](const auto& c) { return std::string(c.param.name); });

// Three times, where the room allows it: the unit itself, on the game window.
TEST_F(WindowScaleTest, ThreeTimesWhereThereIsRoom) {
  kv::ScaleWindow(*window_, 3, kWindow * 3, kv::SizePolicy::Fixed);
  EXPECT_EQ(window_->size(), kWindow * 3);
  ExpectLayoutAt(*window_, 3);
  kv::ScaleWindow(*window_, 3, kWindow * 3 - QSize(0, 1), kv::SizePolicy::Fixed);
  EXPECT_EQ(window_->size(), kWindow * 2) << "a scale too large for the room";
  kv::ScaleWindow(*window_, 1, kScreen, kv::SizePolicy::Fixed);
  ExpectLayoutAt(*window_, 1);
}

// Each pixel of the surface is a 2 x 2 block of the play area, the frame's
// and the strip's below it alike, with nothing smoothed between them.
TEST_F(WindowScaleTest, EveryPixelOfThePlayAreaIsABlock) {
  UseSettings(kv::ScreenMode::Windowed, 2);
  window_->ClickStart();
  for (int tick = 0; tick < 30; ++tick) window_->Tick();
  const kv::Image expected = window_->SurfacePicture();
  const QImage shown = Control(*window_, "PlayArea")->grab().toImage();
  ASSERT_EQ(shown.size(), QSize(expected.Width(), expected.Height()) * 2);
  int wrong = 0;
  for (int y = 0; y < shown.height() && wrong < 5; ++y) {
    for (int x = 0; x < shown.width() && wrong < 5; ++x) {
      const kv::Rgb pixel = expected.Pixel(x / 2, y / 2);
      if ((shown.pixel(x, y) & 0xFFFFFFu) == pixel) continue;
      ADD_FAILURE() << "(" << x << "," << y << ") shows " << std::hex
                    << (shown.pixel(x, y) & 0xFFFFFFu) << " for " << pixel;
      ++wrong;
    }
  }
}

// A tick repaints what changed, scaled: whole blocks, never the whole play
// area.
TEST_F(WindowScaleTest, ATickRepaintsOnlyWhatChangedInWholeBlocks) {
  UseSettings(kv::ScreenMode::Windowed, 2);
  ShowWindow();
  window_->ClickStart();
  window_->Tick();
  QApplication::processEvents();
  QWidget* area = Control(*window_, "PlayArea");
  std::vector<QRegion> painted;
  kv::EventHook hook(*area, [&painted](QEvent& event) {
    if (event.type() == QEvent::Paint) painted.push_back(static_cast<QPaintEvent&>(event).region());
    return false;
  });
  for (int tick = 0; tick < 10; ++tick) {
    window_->Tick();
    QApplication::processEvents();
  }
  ASSERT_FALSE(painted.empty());
  for (const QRegion& region : painted) {
    int pixels = 0;
    for (const QRect& rect : region) {
      pixels += rect.width() * rect.height();
      EXPECT_EQ(rect.left() % 2, 0);
      EXPECT_EQ(rect.top() % 2, 0);
      EXPECT_EQ(rect.width() % 2, 0);
      EXPECT_EQ(rect.height() % 2, 0);
    }
    EXPECT_LT(pixels, area->width() * area->height() / 4);
  }
}

enum class AskedBy { Key, Compositor };

void PrintTo(AskedBy asked, std::ostream* out) {
  *out << (asked == AskedBy::Key ? "F11" : "the compositor");
}

class FullScreenTable : public WindowScaleTest, public ::testing::WithParamInterface<AskedBy> {
 protected:
  void Toggle() {
    if (GetParam() == AskedBy::Key) {
      QTest::keyClick(window_.get(), Qt::Key_F11);
    } else {
      window_->setWindowState(window_->windowState() ^ Qt::WindowFullScreen);
    }
  }
};

// Full screen at 2x (1080 lines hold 455 twice, not three times), the
// contents in the middle of black; back, exactly the window that was; the
// choice kept in the settings.
TEST_P(FullScreenTable, ShowsTheContentsTwiceInTheMiddleAndComesBack) {
  UseSettings(kv::ScreenMode::Windowed, 1);
  ShowWindow();
  window_->move(123, 45);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window_->pos() == QPoint(123, 45); }));
  const QRect before = window_->geometry();

  Toggle();
  ASSERT_TRUE(AwaitSize(kScreen)) << "not full screen";
  EXPECT_TRUE(window_->isFullScreen());
  EXPECT_EQ(store_.Current().screenMode, kv::ScreenMode::FullScreen);
  const QPoint middle((1920 - 960) / 2, (1080 - 910) / 2);
  ExpectLayoutAt(*window_, 2, middle);
  EXPECT_EQ(window_->palette().color(QPalette::Window), QColor(Qt::black));

  Toggle();
  ASSERT_TRUE(AwaitSize(kWindow)) << "still full screen";
  EXPECT_FALSE(window_->isFullScreen());
  EXPECT_EQ(store_.Current().screenMode, kv::ScreenMode::Windowed);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window_->geometry() == before; }))
      << "the window stands elsewhere: " << QTest::toString(window_->geometry()) << " for "
      << QTest::toString(before);
  ExpectLayoutAt(*window_, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, FullScreenTable,
                         ::testing::Values(AskedBy::Key, AskedBy::Compositor), [](const auto& c) {
                           return std::string(c.param == AskedBy::Key ? "F11" : "Compositor");
                         });

// START at its place in full screen begins a round.
TEST_F(WindowScaleTest, StartClickedWhereItIsShownBeginsARound) {
  UseSettings(kv::ScreenMode::FullScreen, 1);
  ShowWindow();
  ASSERT_TRUE(AwaitSize(kScreen));
  const QPoint middle((1920 - 960) / 2, (1080 - 910) / 2);
  // START's middle: the bar at (0, 425), START at (3, 2) in it, 83 x 26.
  const QPoint start = middle + QPoint(3 + 41, 425 + 2 + 13) * 2;
  QWidget* target = window_->childAt(start);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->objectName(), QStringLiteral("Label2"));
  ASSERT_FALSE(window_->Session().State().playing);
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window_.get(), start));
  EXPECT_TRUE(window_->Session().State().playing);
}

}  // namespace
