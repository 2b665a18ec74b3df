#pragma once
// Reading and writing BMP files.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Image.h"

namespace kv {

// Decodes a BMP file held in memory. Throws InvalidGraphicError for another
// signature or header size and ReadError for data that ends too early; an
// empty buffer is an empty picture.
Image DecodeBmp(std::span<const std::uint8_t> bytes);

// Loads a BMP file. Throws FileOpenError when the file cannot be opened, and
// whatever DecodeBmp throws.
Image LoadBmp(const std::string& path);

// Encodes a picture as an uncompressed 24-bit BMP with a 40-byte header.
std::vector<std::uint8_t> EncodeBmp24(const Image& image);

// Writes EncodeBmp24(image) to path. Throws WriteError on failure.
void SaveBmp24(const Image& image, const std::string& path);

}  // namespace kv
