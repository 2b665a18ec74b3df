// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting into the help text on a real X server. Qt 6.4 crashes when it pastes
// from a clipboard or selection that no program owns; the help text must shrug
// that off and still paste whatever an owner offers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <array>
#include <memory>

#include "shell/HelpWindow.h"
#include "tests/shell/ChildProcesses.h"
#include "tests/shell/FindControl.h"

namespace {

using kv::test::FindControl;

using kv::test::Companion;
using kv::test::RunTool;

constexpr int kPasteWaitLimitMs = 5000;
const QString kOffered = QStringLiteral("offered words");
const QString kText = QStringLiteral("plain");
const QString kMarker = QStringLiteral("z");

struct PasteWay {
  const char* name;
  QClipboard::Mode mode;
  const char* xclipSelection;
  // xdotool arguments that paste, given the help text's middle on the screen.
  QStringList (*input)(QPoint middle);
};

const std::array<PasteWay, 3> kPasteWays{{
    {"middle click", QClipboard::Selection, "primary",
     [](QPoint middle) {
       return QStringList{QStringLiteral("mousemove"), QString::number(middle.x()),
                          QString::number(middle.y()), QStringLiteral("click"),
                          QStringLiteral("2")};
     }},
    {"Ctrl+V", QClipboard::Clipboard, "clipboard",
     [](QPoint) {
       return QStringList{QStringLiteral("key"), QStringLiteral("ctrl+v")};
     }},
    {"Shift+Insert", QClipboard::Clipboard, "clipboard",
     [](QPoint) {
       return QStringList{QStringLiteral("key"), QStringLiteral("shift+Insert")};
     }},
}};

bool Offers(QClipboard::Mode mode) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
  return data != nullptr && !data->formats().isEmpty();
}

class HelpPasteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    help_.move(100, 100);
    help_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help_));
    help_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help_));
    FindControl<kv::HelpTextBox>(help_, "Memo1")->setFocus();
  }

  QPoint TextMiddleOnScreen() const {
    const QWidget* viewport = FindControl<kv::HelpTextBox>(help_, "Memo1")->viewport();
    return viewport->mapToGlobal(viewport->rect().center());
  }

  // Starts from a short text, pastes the way `way` says, then types a marker
  // and waits for it: X input arrives in order, so once the marker is in, the
  // paste has been handled.
  void PasteThenMark(const PasteWay& way) {
    FindControl<kv::HelpTextBox>(help_, "Memo1")->setPlainText(kText);
    RunTool(QStringLiteral("xdotool"), way.input(TextMiddleOnScreen()));
    RunTool(QStringLiteral("xdotool"), {QStringLiteral("type"), kMarker});
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          return FindControl<kv::HelpTextBox>(help_, "Memo1")->toPlainText().contains(kMarker);
        },
        kPasteWaitLimitMs))
        << "the game stopped taking input";
  }

  kv::HelpWindow help_;
};

TEST_F(HelpPasteTest, PasteWithNoOwnerInsertsNothingAndTheGameGoesOn) {
  for (const PasteWay& way : kPasteWays) {
    SCOPED_TRACE(way.name);
    // With no owner, Qt hands over data without formats: the case it trips on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Offers(way.mode); }, kPasteWaitLimitMs));
    PasteThenMark(way);
    EXPECT_EQ(FindControl<kv::HelpTextBox>(help_, "Memo1")->toPlainText().remove(kMarker), kText);
  }
}

TEST_F(HelpPasteTest, PasteFromAnOwnerInsertsItsText) {
  for (const PasteWay& way : kPasteWays) {
    SCOPED_TRACE(way.name);
    Companion owner(QStringLiteral("xclip"),
                    {QStringLiteral("-selection"), QString::fromLatin1(way.xclipSelection),
                     QStringLiteral("-quiet")});
    ASSERT_TRUE(owner.Started());
    owner.Process().write(kOffered.toUtf8());
    owner.Process().closeWriteChannel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Offers(way.mode); }, kPasteWaitLimitMs));
    PasteThenMark(way);
    EXPECT_TRUE(
        FindControl<kv::HelpTextBox>(help_, "Memo1")->toPlainText().contains(kOffered + kMarker))
        << FindControl<kv::HelpTextBox>(help_, "Memo1")->toPlainText().left(200).toStdString();
  }
}

}  // namespace
