// kv-icon-png: converts the program's icon from the BMP we draw to the PNG the
// desktop's icon theme wants. Usage: kv-icon-png <icon.bmp> <icon.png>

#include <QImage>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const QImage icon(QString::fromLocal8Bit(argv[1]));
  if (icon.isNull()) return 1;
  return icon.convertToFormat(QImage::Format_RGB32).save(QString::fromLocal8Bit(argv[2]), "PNG")
             ? 0
             : 1;
}
