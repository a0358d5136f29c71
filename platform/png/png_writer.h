// Writing pictures as PNG, through libpng: to the bytes of a file, or to a
// file through the program's file layer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vlm::platform {

// `argb` holds width x height pixels as 0xAARRGGBB, row by row from the top;
// alpha is ignored (the file is RGB). Returns false and sets *error (when given)
// if the file cannot be written.
bool WritePng(const std::string& path, const std::uint32_t* argb, int width, int height, std::string* error = nullptr);

// The same picture as the bytes of an RGB PNG file. Returns false and sets
// *error (when given) if libpng refuses.
bool EncodePng(const std::uint32_t* argb, int width, int height, std::vector<std::uint8_t>& bytes,
               std::string* error = nullptr);

// A picture of palette indices as the bytes of an 8-bit colour-mapped PNG
// file (small and quick to compress); `rgb` holds the 256 colours as
// 0xRRGGBB. Returns false and sets *error (when given) if libpng refuses.
bool EncodeIndexedPng(const std::uint8_t* indices, int width, int height, const std::uint32_t* rgb,
                      std::vector<std::uint8_t>& bytes, std::string* error = nullptr);

}  // namespace vlm::platform
