// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/HelpText.h"

#include <QCoreApplication>

namespace kv {

// Joins the paragraphs in array order and looks each one up anew at every call, so the translator
// installed at that moment decides the language.
QString HelpText() {
  QString text;
  for (const char* paragraph : kHelpParagraphs) {
    text += QCoreApplication::translate("kv::HelpText", paragraph) + QLatin1Char('\n');
  }
  text += QLatin1Char('\n') + QCoreApplication::translate("kv::HelpText", kHelpKeysParagraph) +
          QLatin1Char('\n');
  return text + QStringLiteral("\n\n\n");
}

}  // namespace kv
