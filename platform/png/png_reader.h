// Reading a PNG file into true-colour pixels, through the program's file
// layer and libpng: for comparing shots with expected pictures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vlm::platform {

struct PngPicture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> argb;  // 0xFFRRGGBB, row by row from the top
};

// Nothing (and *error set, when given) when the file is missing or not a PNG.
std::optional<PngPicture> ReadPng(const std::string& path, std::string* error = nullptr);

}  // namespace vlm::platform
