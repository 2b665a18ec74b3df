// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shell/ScreenPictures.h"

#include <QFile>
#include <QPainter>
#include <QTest>

#include "tests/sim/SimProcess.h"

namespace kv::test {

// Compares screenshots with expected pictures pixel by pixel, and makes some of those pictures.
// Colours are compared without their top byte, so alpha never counts as a difference. AwaitPicture
// takes screenshots and hands each to PictureDifference until that returns an empty string, which
// means a match; other text says what was wrong.
QString Rgb(QRgb pixel) {
  return QStringLiteral("(%1, %2, %3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

// The area is in screen coordinates, but covered counts from the area's top left corner, as the
// loop's x and y do. Expected may be larger than the area; only its top left part is compared.
std::string PictureDifference(const QImage& screen, QRect area, const QImage& expected,
                              QRect covered) {
  if (!expected.rect().contains(QRect(QPoint(0, 0), area.size())) ||
      !screen.rect().contains(area)) {
    return "the picture does not fit the screen";
  }
  int differing = 0;
  int compared = 0;
  QString first;
  for (int y = 0; y < area.height(); ++y) {
    for (int x = 0; x < area.width(); ++x) {
      if (covered.contains(x, y)) continue;
      ++compared;
      const QRgb want = expected.pixel(x, y) & 0xFFFFFF;
      const QRgb shown = screen.pixel(area.x() + x, area.y() + y) & 0xFFFFFF;
      if (want == shown) continue;
      // Every difference is counted, but only the first three are spelled out, which keeps the
      // message short.
      if (++differing <= 3) {
        first +=
            QStringLiteral(" (%1,%2): %3 shows as %4;").arg(x).arg(y).arg(Rgb(want), Rgb(shown));
      }
    }
  }
  if (differing == 0) return {};
  return QStringLiteral("%1 of %2 pixels differ:%3")
      .arg(differing)
      .arg(compared)
      .arg(first)
      .toStdString();
}

std::string AwaitPicture(const DisplayServer& server, QRect area, const QImage& expected,
                         QImage* screen, QRect covered) {
  std::string difference = "no screenshot";
  // The wait's result can be dropped because difference already holds it: empty on a match,
  // otherwise what the last usable screenshot showed, or the initial text if there was none.
  static_cast<void>(QTest::qWaitFor(
      [&] {
        const QImage shot = server.Screenshot();
        if (shot.isNull()) return false;
        difference = PictureDifference(shot, area, expected, covered);
        if (screen != nullptr) *screen = shot;
        return difference.empty();
      },
      kPictureWaitLimitMs));
  return difference;
}

// Scans row by row, so the topmost match wins, then the leftmost. Both images become RGB32 first,
// since the scan lines are read as QRgb values.
std::optional<QPoint> FindPicture(const QImage& screen, const QImage& picture) {
  const QImage shown = screen.convertToFormat(QImage::Format_RGB32);
  const QImage wanted = picture.convertToFormat(QImage::Format_RGB32);
  const int width = wanted.width();
  for (int y = 0; y + wanted.height() <= shown.height(); ++y) {
    for (int x = 0; x + width <= shown.width(); ++x) {
      bool same = true;
      for (int row = 0; same && row < wanted.height(); ++row) {
        const auto* want = reinterpret_cast<const QRgb*>(wanted.constScanLine(row));
        const auto* have = reinterpret_cast<const QRgb*>(shown.constScanLine(y + row)) + x;
        for (int column = 0; same && column < width; ++column) {
          same = ((want[column] ^ have[column]) & 0xFFFFFF) == 0;
        }
      }
      if (same) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

// The colour must have a zero top byte, because it is compared with a masked pixel. Only its first
// occurrence in expected, row by row, is reported.
std::string ShownAs(const QImage& screen, QPoint origin, const QImage& expected, QRgb colour,
                    const char* name) {
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      if ((expected.pixel(x, y) & 0xFFFFFF) != colour) continue;
      return QStringLiteral("%1 %2 at (%3,%4) shows as %5")
          .arg(QString::fromLatin1(name), Rgb(colour))
          .arg(x)
          .arg(y)
          .arg(Rgb(screen.pixel(origin.x() + x, origin.y() + y)))
          .toStdString();
    }
  }
  return std::string(name) + " not in the picture";
}

QImage Stretched(const QString& file, QSize size) {
  const QImage picture(file);
  QImage shown(size, QImage::Format_RGB32);
  shown.fill(Qt::black);
  QPainter painter(&shown);
  // Smoothing would blend neighbouring pixels and bring in colours the file does not have.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(shown.rect(), picture);
  return shown;
}

// Integer division repeats each source pixel: at scale 3, columns 0 to 2 read source column 0 and
// columns 3 to 5 read column 1.
QImage Blocks(const QImage& picture, int scale) {
  QImage blocks(picture.size() * scale, QImage::Format_RGB32);
  for (int y = 0; y < blocks.height(); ++y) {
    for (int x = 0; x < blocks.width(); ++x)
      blocks.setPixel(x, y, picture.pixel(x / scale, y / scale));
  }
  return blocks;
}

QImage IdleFrame(const GameCopy& game, const QString& recording) {
  const qsizetype start = recording.indexOf(QStringLiteral("\nstart\n"));
  if (start <= 0) return {};
  const QString framePath = game.Path(QStringLiteral("idle.bmp"));
  const QString scriptPath = game.Path(QStringLiteral("idle.sim"));
  QFile script(scriptPath);
  if (!script.open(QIODevice::WriteOnly)) return {};
  // Keeping one character past start retains the newline, so "tick 5\nstart\n" becomes "tick 5\n"
  // and the frame command gets its own line.
  script.write((recording.left(start + 1) + QStringLiteral("frame ") + framePath + '\n').toUtf8());
  // Closing flushes the script to disk before the simulator opens it.
  script.close();
  if (kv::sim::test::RunSimProgram({scriptPath.toStdString()}, KV_BINARY_DIR).status != 0)
    return {};
  return QImage(framePath);
}

}  // namespace kv::test
