// SPDX-License-Identifier: GPL-3.0-or-later
// A failed save at close on a real X server, with and without a window
// manager: the steps of ErrorBoxSteps.h, the close request sent by the test
// itself where no window manager runs, and Alt+F4 held under openbox, whose
// key repeats while it is held.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/shell/ErrorBoxSteps.h"
#include "tests/shell/x11/XServer.h"

namespace {

using kv::test::Closing;
using kv::test::WindowManager;

struct Case {
  const char* name;
  WindowManager manager;
  Closing closing;
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

class CloseErrorBoxTest : public ::testing::TestWithParam<Case> {};

TEST_P(CloseErrorBoxTest, FailedSaveAtCloseShowsTheBoxUntilOkThenEndsWithStatusOne) {
  kv::test::XServer server(GetParam().manager);
  ASSERT_TRUE(server.Started());
  kv::test::FailedSaveAtCloseKeepsTheBoxUntilOk(server, GetParam().closing);
}

INSTANTIATE_TEST_SUITE_P(
    Closings, CloseErrorBoxTest,
    ::testing::Values(Case{"NoWindowManagerCloseRequest", WindowManager::None,
                           Closing::CloseRequest},
                      Case{"OpenboxCloseRequest", WindowManager::Openbox, Closing::CloseRequest},
                      Case{"OpenboxAltF4Held", WindowManager::Openbox, Closing::AltF4Held}),
    [](const ::testing::TestParamInfo<Case>& named) { return std::string(named.param.name); });

}  // namespace
