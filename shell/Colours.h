// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The conversions between the game's colours (platform/Colours.h, which also
// names the windows' colours) and the toolkit's. A named colour reaches a
// window as ToQColor(rgb::kYellow).

#include <QColor>

#include "platform/Colours.h"

namespace kv {

inline QColor ToQColor(Rgb rgb) { return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb)); }
inline Rgb ToRgb(const QColor& color) {
  return MakeRgb(static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                 static_cast<std::uint8_t>(color.blue()));
}

}  // namespace kv
