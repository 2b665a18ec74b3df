// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture compiled into the program, read by the game's own BMP reader.

#include <QImage>
#include <QString>

namespace kv {

// The BMP picture at a ":/" resource path. Qt's own reader would first load
// every image-format plugin to ask whether one of them reads BMP, and keep
// them and the libraries they need in memory for the rest of the run.
QImage ResourcePicture(const QString& path);

}  // namespace kv
