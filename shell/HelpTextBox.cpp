// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HelpTextBox.h"

#include <QMimeData>

namespace {

// True when source offers at least one format that could be inserted.
bool HoldsInsertableData(const QMimeData* source) {
  return source != nullptr && !source->formats().isEmpty();
}

}  // namespace

namespace kv {

HelpTextBox::HelpTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

bool HelpTextBox::canInsertFromMimeData(const QMimeData* source) const {
  return HoldsInsertableData(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void HelpTextBox::insertFromMimeData(const QMimeData* source) {
  // Every way in ends here: the middle-button paste of the selection, the
  // paste keys and menu entry, and a drop.
  if (HoldsInsertableData(source)) QPlainTextEdit::insertFromMimeData(source);
}

}  // namespace kv
