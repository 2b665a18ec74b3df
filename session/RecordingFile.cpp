// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/RecordingFile.h"

#include <filesystem>

#include "platform/Errors.h"

namespace kv {

namespace {

// The error names the file by its full path, as the game's other messages do.
std::string FullPath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(path, error);
  return error ? path : full.lexically_normal().string();
}

}  // namespace

RecordingFile::RecordingFile(const std::string& path)
    : path_(FullPath(path)), stream_(path_, std::ios::binary | std::ios::trunc) {}

void RecordingFile::Write(std::string_view text) {
  stream_.write(text.data(), static_cast<std::streamsize>(text.size()));
  Check();
}

void RecordingFile::Flush() {
  stream_.flush();
  Check();
}

void RecordingFile::Check() {
  if (!stream_) throw WriteError("Unable to write to " + path_);
}

}  // namespace kv
