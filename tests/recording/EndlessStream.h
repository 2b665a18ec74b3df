// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stream that never ends, as /dev/zero or a pipe fed by `yes` would be: one
// byte pattern repeated for ever. A reader that held what it read would run
// out of memory on it instead of returning.

#include <istream>
#include <streambuf>
#include <string>
#include <utility>

namespace kv::test {

class EndlessStream final : public std::istream {
 public:
  explicit EndlessStream(std::string pattern) : std::istream(nullptr), buffer_(std::move(pattern)) {
    rdbuf(&buffer_);
  }

 private:
  class Buffer final : public std::streambuf {
   public:
    explicit Buffer(const std::string& pattern) {
      for (int i = 0; i < 4096; ++i) bytes_ += pattern;
    }

   protected:
    int_type underflow() override {
      setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
      return traits_type::to_int_type(bytes_[0]);
    }

   private:
    std::string bytes_;
  };

  Buffer buffer_;
};

}  // namespace kv::test
