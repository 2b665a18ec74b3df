// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shell/DisplayServer.h"

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>

#include "tests/shell/GameCopy.h"

namespace kv::test {

// Builds the waits and the shared game steps on the few operations each server supplies, chiefly
// its list of windows by caption. The waits ask for that list again and again until it has the
// wanted shape or the time limit passes. The steps that leave or close the title screen first wait
// for both windows, then tell them apart by id, because they share a caption.
std::vector<ShownWindow> DisplayServer::AwaitWindows(const QString& title,
                                                     std::size_t count) const {
  std::vector<ShownWindow> windows;
  static_cast<void>(QTest::qWaitFor(
      [&] {
        windows = Windows(title);
        return windows.size() == count;
      },
      kGameWaitLimitMs));
  // The last list seen, even when the wait ran out, so callers must check its size.
  return windows;
}

std::optional<ShownWindow> DisplayServer::AwaitSettled(const QString& title,
                                                       const QString& id) const {
  std::optional<ShownWindow> last;
  const bool settled = QTest::qWaitFor(
      [&] {
        // Spaces the looks apart, so that two equal areas mean the window stayed put for about 300
        // ms. The first look has nothing to compare with and never succeeds.
        QTest::qWait(300);
        std::vector<ShownWindow> now = Windows(title);
        if (!id.isEmpty()) {
          std::erase_if(now, [&](const ShownWindow& window) { return window.id != id; });
        }
        // None or several windows cannot be judged; the area seen before is kept for the next
        // look.
        if (now.size() != 1) return false;
        const bool same = last && last->area == now.front().area;
        last = now.front();
        return same;
      },
      kGameWaitLimitMs);
  return settled ? last : std::nullopt;
}

bool DisplayServer::AwaitFocusAlone(const QString& title) const {
  return QTest::qWaitFor(
      [&] {
        const std::vector<ShownWindow> windows = Windows(title);
        return windows.size() == 1 && windows.front().focused;
      },
      kGameWaitLimitMs);
}

int DisplayServer::GameWindows() const {
  std::size_t count = 0;
  // The captions differ and are matched exactly, so no window is counted twice.
  for (const QString& title : kGameWindowTitles) count += Windows(title).size();
  return static_cast<int>(count);
}

bool DisplayServer::GameFocused() const {
  return std::any_of(kGameWindowTitles.begin(), kGameWindowTitles.end(), [&](const QString& title) {
    const std::vector<ShownWindow> windows = Windows(title);
    return std::any_of(windows.begin(), windows.end(),
                       [](const ShownWindow& window) { return window.focused; });
  });
}

std::optional<ShownWindow> DisplayServer::LeaveTitleScreen() {
  // Once more should the first click have come while the window still moved.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::vector<ShownWindow> windows = AwaitWindows(kGameTitle, 2);
    if (windows.size() != 2) return std::nullopt;
    const QString titleId = TitleScreen(windows).id;
    const QString gameId = windows.front().id == titleId ? windows.back().id : windows.front().id;
    const std::optional<ShownWindow> title = AwaitSettled(kGameTitle, titleId);
    if (!title) continue;
    EXPECT_TRUE(ClickAt(*title, kGameButton));
    // Each attempt waits a third of the usual limit, so the three waits after a click together
    // take no longer than one full wait.
    if (QTest::qWaitFor(
            [&] {
              const std::vector<ShownWindow> left = Windows(kGameTitle);
              // The id is compared too, as a lone window could also be the title screen.
              return left.size() == 1 && left.front().id == gameId;
            },
            kGameWaitLimitMs / 3)) {
      return AwaitSettled(kGameTitle);
    }
  }
  return std::nullopt;
}

bool DisplayServer::CloseTitleScreenThenGame() {
  const std::vector<ShownWindow> windows = AwaitWindows(kGameTitle, 2);
  if (windows.size() != 2) return false;
  const ShownWindow title = TitleScreen(windows);
  const ShownWindow game = windows.front().id == title.id ? windows.back() : windows.front();
  if (!Close(title)) return false;
  const bool titleGone = QTest::qWaitFor(
      [&] {
        const std::vector<ShownWindow> left = Windows(kGameTitle);
        return left.size() == 1 && left.front().id == game.id;
      },
      kGameWaitLimitMs);
  // The game window is asked to close only once the title screen has gone.
  return titleGone && Close(game);
}

}  // namespace kv::test
