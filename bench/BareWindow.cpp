// SPDX-License-Identifier: GPL-3.0-or-later
// The yardsticks for bench/measure-window.sh: a plain Qt window with the game
// window's client size that paints one play-area-sized picture 50 times a
// second, the least any program showing the game's frames has to do. With
// --label it also shows one Japanese label in the game's face, since loading
// the fonts is the floor of any window that shows text.

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstring>

#include "platform/Colours.h"
#include "render/GamePictures.h"
#include "session/ClientArea.h"

namespace {

using kv::kPlayHeight;
using kv::kPlayWidth;

enum class Label { None, Japanese };

class BareWindow : public QWidget {
 public:
  explicit BareWindow(Label label) : picture_(kPlayWidth, kPlayHeight, QImage::Format_RGB32) {
    setWindowTitle("kv-bare-window");
    setFixedSize(kv::kClientWidth, kv::kClientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    picture_.fill(QColor(0, 96, 160));
    if (label == Label::Japanese) {
      // The game's face resolves to IPA P Gothic here; the text is the
      // START label's hint, in the size of the score labels.
      auto* text = new QLabel(QString::fromUtf8("ゲームを始めます"), this);
      QFont font(QStringLiteral("IPAPGothic"));
      font.setPixelSize(12);
      font.setBold(true);
      text->setFont(font);
      text->setGeometry(8, kPlayHeight + 4, 200, 16);
    }
    connect(&timer_, &QTimer::timeout, this, [this] {
      // A changing picture, so no layer of the toolkit can skip the copy.
      picture_.setPixel(frames_ % kPlayWidth, (frames_ / kPlayWidth) % kPlayHeight,
                        kv::rgb::kYellow);
      ++frames_;
      update(0, 0, kPlayWidth, kPlayHeight);
    });
    timer_.start(20);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    // Below the picture only when uncovered: the ticks repaint the picture.
    painter.fillRect(
        event->rect() & QRect(0, kPlayHeight, kv::kClientWidth, kv::kClientHeight - kPlayHeight),
        palette().window());
    painter.drawImage(0, 0, picture_);
  }

 private:
  QImage picture_;
  QTimer timer_;
  int frames_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool label = argc > 1 && std::strcmp(argv[1], "--label") == 0;
  BareWindow window(label ? Label::Japanese : Label::None);
  window.show();
  return QApplication::exec();
}
