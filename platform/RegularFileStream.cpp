// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegularFileStream.h"

#include <unistd.h>

#include <cerrno>

#include "platform/RegularFile.h"

namespace kv {

RegularFileStream::RegularFileStream(const std::string& path)
    : RegularFileStream(OpenRegularFile(path)) {}

RegularFileStream::RegularFileStream(const RegularFileOpen& opened)
    : std::istream(nullptr), problem_(opened.problem), buffer_(opened.fd) {
  rdbuf(&buffer_);
  if (!problem_.empty()) setstate(std::ios::failbit);
}

RegularFileStream::~RegularFileStream() {
  if (buffer_.Descriptor() >= 0) close(buffer_.Descriptor());
}

RegularFileStream::Buffer::int_type RegularFileStream::Buffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (fd_ < 0) return traits_type::eof();
  ssize_t got = 0;
  do {
    got = ::read(fd_, bytes_.data(), bytes_.size());
  } while (got < 0 && errno == EINTR);
  // A read error ends the stream as its end would: what was read stays, and
  // the reader sees no more.
  if (got <= 0) return traits_type::eof();
  setg(bytes_.data(), bytes_.data(), bytes_.data() + got);
  return traits_type::to_int_type(*gptr());
}

}  // namespace kv
