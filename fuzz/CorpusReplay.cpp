// SPDX-License-Identifier: GPL-3.0-or-later
// Where the build has no libFuzzer (gcc), a fuzz target is linked with this
// small driver instead: it feeds every file of the folders it is given to the
// target once. So the seed corpus, and every input a fuzzer once found and
// that was added to it, stays a regression test in every build.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::uint8_t> ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  int inputs = 0;
  for (int i = 1; i < argc; ++i) {
    for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
      if (!entry.is_regular_file()) continue;
      const std::vector<std::uint8_t> bytes = ReadWhole(entry.path());
      LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
      ++inputs;
    }
  }
  if (inputs == 0) {
    std::cerr << "No inputs found: the corpus folders are empty or missing.\n";
    return 1;
  }
  std::cout << inputs << " inputs replayed.\n";
  return 0;
}
