// The yardstick for bench/measure-window.sh: a plain Qt window with the game
// window's client size that paints one play-area-sized picture 50 times a
// second, the least any program showing the game's frames has to do.

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "platform/Colours.h"
#include "render/GamePictures.h"
#include "session/ClientArea.h"

namespace {

using kv::kPlayHeight;
using kv::kPlayWidth;

class BareWindow : public QWidget {
 public:
  BareWindow() : picture_(kPlayWidth, kPlayHeight, QImage::Format_RGB32) {
    setWindowTitle("kv-bare-window");
    setFixedSize(kv::kClientWidth, kv::kClientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    picture_.fill(QColor(0, 96, 160));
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
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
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
  BareWindow window;
  window.show();
  return QApplication::exec();
}
