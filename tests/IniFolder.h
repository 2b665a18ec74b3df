#pragma once
// A fresh folder per test holding the path of a settings file, kervandal.ini,
// removed afterwards; with helpers to put bytes into the file and read them back.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kv::test {

class IniFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "kv-ini-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    path_ = (folder_ / "kervandal.ini").string();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  void Store(const std::string& bytes) const { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string Stored() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::filesystem::path folder_;
  std::string path_;
};

}  // namespace kv::test
