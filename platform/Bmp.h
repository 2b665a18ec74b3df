// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing BMP files.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Image.h"

namespace kv {

// The most memory that loading a BMP file of this many bytes may take, the
// file's own bytes included: 64 MiB, or four times the file when that is more.
std::uint64_t BmpMemoryBudget(std::size_t fileSize);

// Decodes a BMP file held in memory. Throws InvalidGraphicError for another
// signature or header size, and for a picture that would not fit in
// BmpMemoryBudget; ReadError for data that ends too early. These are the only
// errors it raises. An empty buffer is an empty picture.
Image DecodeBmp(std::span<const std::uint8_t> bytes);

// Loads a BMP file. Throws FileOpenError naming the full path and the reason
// when the file cannot be opened or is not a regular file (a named pipe, a
// folder, a device), and whatever DecodeBmp throws.
Image LoadBmp(const std::string& path);

// Encodes a picture as an uncompressed 24-bit BMP with a 40-byte header.
std::vector<std::uint8_t> EncodeBmp24(const Image& image);

// Writes EncodeBmp24(image) to path. Throws WriteError on failure.
void SaveBmp24(const Image& image, const std::string& path);

}  // namespace kv
