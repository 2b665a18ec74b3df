// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ExecutablePath.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Moves to another working directory for one test and back.
class ElsewhereFolder : public ::testing::Test {
 protected:
  // The working directory belongs to the whole process, so it is saved here and put back in
  // TearDown, even after a failed expectation.
  void SetUp() override { saved_ = fs::current_path(); }
  void TearDown() override { fs::current_path(saved_); }
  fs::path saved_;
};

TEST_F(ElsewhereFolder, NamesThisTestProgramWhereverItRuns) {
  // canonical resolves symbolic links and throws if the built program is missing. Comparing one
  // fixed path from three folders shows that the answer doesn't depend on the working directory.
  const fs::path expected = fs::canonical(fs::path(KV_BINARY_DIR) / "tests" / "test_platform");
  for (const fs::path& folder : {fs::path("/"), fs::temp_directory_path(), saved_}) {
    fs::current_path(folder);
    const std::string path = ExecutablePath();
    EXPECT_TRUE(fs::path(path).is_absolute()) << path;
    EXPECT_EQ(fs::path(path), expected) << "from " << folder;
  }
}

}  // namespace
}  // namespace kv
