// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a display server shows compared with the pictures the game means to
// show, pixel for pixel, and the difference said in words.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <string>

#include "tests/shell/DisplayServer.h"
#include "tests/shell/GameCopy.h"

namespace kv::test {

// Long enough for any window to be drawn; a picture still wrong then is.
inline constexpr int kPictureWaitLimitMs = 10000;
// The play area: the window's top-left 480 x 432 pixels, of which the bar
// along the bottom covers the last 7 rows and the stage's number the top
// right corner.
inline constexpr QRect kPlayArea(0, 0, 480, 432);
inline constexpr QRect kPlayAreaShown(0, 0, 480, 425);
inline constexpr QRect kStageIndicator(448, 0, 32, 31);
// The title screen shows the tank picture stretched to 80 x 80 here.
inline constexpr QRect kTitlePicture(200, 72, 80, 80);
// Two colours of the play area, whose pixels are named when it differs.
inline constexpr QRgb kGrass = 0x56963C;
inline constexpr QRgb kWater = 0x2E6EBE;

QString Rgb(QRgb pixel);

// Where area of the screen differs from expected, in words: how many pixels,
// and the first few of them; empty when every pixel is the same. Pixels of
// expected inside covered are left out: a control lies over them there.
std::string PictureDifference(const QImage& screen, QRect area, const QImage& expected,
                              QRect covered = {});

// Waits until area of the screen shows expected, pixel for pixel: a window
// is drawn some time after it is mapped. Returns the last difference, empty
// once they agree.
std::string AwaitPicture(const DisplayServer& server, QRect area, const QImage& expected,
                         QImage* screen = nullptr, QRect covered = {});

// Where on the screen picture is shown whole and exact, its top-left
// corner; none when it is nowhere. Finds a window on a screen whose windows
// the test cannot ask for.
std::optional<QPoint> FindPicture(const QImage& screen, const QImage& picture);

// The first pixel of expected that has colour, and what the screen shows
// there: the grass and the water of the play area, measured for the record.
std::string ShownAs(const QImage& screen, QPoint origin, const QImage& expected, QRgb colour,
                    const char* name);

// A picture file of the game's as a dialog window shows it: stretched to
// size with no smoothing, its hard pixel edges kept.
QImage Stretched(const QString& file, QSize size);

// picture with each pixel a scale x scale block, as a window at that whole
// scale shows it.
QImage Blocks(const QImage& picture, int scale);

// The runner's frame of a recording as it stood when START came: the play
// area before anything moves, 480 x 432. Null when the recording holds no
// START or the runner fails.
QImage IdleFrame(const GameCopy& game, const QString& recording);

}  // namespace kv::test
