#include "platform/qt/Beep.h"

#include <QApplication>

namespace kv {

void SystemBeep() { QApplication::beep(); }

}  // namespace kv
