// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixture for the settings-file tests: a temporary folder per test and the
// path of a settings file in it, kervandal.ini, with its bytes put in and read
// back, and what the folder holds listed.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/TempFolder.h"

namespace kv::test {

class IniFolder : public ::testing::Test {
 protected:
  void Store(const std::string& bytes) const { WriteWhole(path_, bytes); }
  std::string Stored() const { return ReadWhole(path_); }

  // The names in the folder, sorted.
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder temp_;
  std::filesystem::path folder_ = temp_.Path();
  std::string path_ = temp_.File("kervandal.ini");
};

}  // namespace kv::test
