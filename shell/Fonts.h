// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one font face of every window, and font heights in pixels: a positive
// height is the character cell's height, a negative one the characters' height
// without internal leading.

#include <QFont>

class QWidget;

namespace kv {

// "ＭＳ Ｐゴシック", mapped to an installed Japanese proportional Gothic when the
// face itself is missing. Call once, after the application object exists.
void InstallFontSubstitutes();

// The window face at the given height, optionally bold and italic.
enum class Weight { Normal, Bold };
enum class Slant { Upright, Italic };
QFont GameFont(int height, Weight weight = Weight::Normal, Slant slant = Slant::Upright);

// Gives the widget the window face at the given height, keeping its weight and
// slant.
void SetFontHeight(QWidget* widget, int height);

}  // namespace kv
