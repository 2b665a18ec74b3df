// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The named colours of the game's windows, as the toolkit takes them; their
// values are the game's own (platform/Colours.h).

#include <QColor>

#include "platform/Colours.h"

namespace kv {

inline QColor ToQColor(Rgb rgb) { return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb)); }
inline Rgb ToRgb(const QColor& color) {
  return MakeRgb(static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                 static_cast<std::uint8_t>(color.blue()));
}

namespace colour {

inline const QColor kRed = ToQColor(rgb::kRed);
inline const QColor kYellow = ToQColor(rgb::kYellow);
inline const QColor kAqua = ToQColor(rgb::kAqua);
inline const QColor kWhite = ToQColor(rgb::kWhite);
inline const QColor kBlack = ToQColor(rgb::kBlack);
inline const QColor kGreen = ToQColor(rgb::kGreen);
inline const QColor kOlive = ToQColor(rgb::kOlive);
inline const QColor kBlue = ToQColor(rgb::kBlue);
inline const QColor kPurple = ToQColor(rgb::kPurple);
inline const QColor kNavy = ToQColor(rgb::kNavy);
inline const QColor kTeal = ToQColor(rgb::kTeal);
inline const QColor kMaroon = ToQColor(rgb::kMaroon);

}  // namespace colour

}  // namespace kv
