// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window's editable text box. It pastes and accepts drops like any
// plain text box, but first makes sure there is something to insert: on X11 a
// paste from a clipboard or selection that no program owns hands over data
// with no formats at all, and Qt 6.4 reads the first format of that empty list
// before it checks, which takes the whole game down.

#include <QPlainTextEdit>

class QMimeData;

namespace kv {

class HelpTextBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit HelpTextBox(QWidget* parent = nullptr);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace kv
