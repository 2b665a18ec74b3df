// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Fonts.h"

#include <QFontMetricsF>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// Builds fonts of one face from a signed height, which GameFont and SetFontHeight both hand to
// ApplyHeight. The substitutes are registered under the same FontFace string, so they serve both.
const QString& FontFace() {
  static const QString kFace = QString::fromUtf8("ＭＳ Ｐゴシック");
  return kFace;
}

// Pixel size whose character cell (ascent + descent) is `cell` pixels high.
int PixelSizeForCell(QFont font, int cell) {
  constexpr int kReference = 100;
  font.setPixelSize(kReference);
  const double referenceCell = QFontMetricsF(font).height();
  if (referenceCell <= 0) return cell;
  // If 100 pixels give a cell of 125, a cell of 24 gives 2400 / 125 = 19.2, so 19; Qt needs a
  // pixel size above 0.
  return std::max(1, static_cast<int>(std::lround(cell * kReference / referenceCell)));
}

// A height of 0 leaves the font's size as it was.
void ApplyHeight(QFont& font, int height) {
  if (height < 0) {
    font.setPixelSize(-height);
  } else if (height > 0) {
    font.setPixelSize(PixelSizeForCell(font, height));
  }
}

}  // namespace

void InstallFontSubstitutes() {
  QFont::insertSubstitutions(FontFace(),
                             {QStringLiteral("IPAPGothic"), QStringLiteral("VL PGothic"),
                              QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")});
}

QFont GameFont(int height, Weight weight, Slant slant) {
  QFont font(FontFace());
  font.setBold(weight == Weight::Bold);
  font.setItalic(slant == Slant::Italic);
  font.setStyleStrategy(QFont::PreferAntialias);
  // Last, because a positive height is measured with the weight and slant already set.
  ApplyHeight(font, height);
  return font;
}

void SetFontHeight(QWidget* widget, int height) {
  QFont font = widget->font();
  font.setFamily(FontFace());
  ApplyHeight(font, height);
  widget->setFont(font);
}

}  // namespace kv
