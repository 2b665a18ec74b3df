// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The named colours of the game's windows, as the toolkit takes them, and the
// conversions between the game's colours (platform/Colours.h) and Qt's.

#include <QColor>

#include "platform/Colours.h"

namespace kv {

inline QColor ToQColor(Rgb rgb) { return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb)); }
inline Rgb ToRgb(const QColor& color) {
  return MakeRgb(static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                 static_cast<std::uint8_t>(color.blue()));
}

namespace colour {

inline const QColor kRed = ToQColor(0xFF0000);
inline const QColor kYellow = ToQColor(rgb::kYellow);
inline const QColor kAqua = ToQColor(rgb::kAqua);
inline const QColor kWhite = ToQColor(rgb::kWhite);
inline const QColor kBlack = ToQColor(rgb::kBlack);
inline const QColor kGreen = ToQColor(0x008000);
inline const QColor kOlive = ToQColor(0x808000);
inline const QColor kBlue = ToQColor(0x0000FF);
inline const QColor kPurple = ToQColor(0x800080);
inline const QColor kNavy = ToQColor(0x000080);
inline const QColor kTeal = ToQColor(0x008080);
inline const QColor kMaroon = ToQColor(0x800000);

}  // namespace colour

}  // namespace kv
