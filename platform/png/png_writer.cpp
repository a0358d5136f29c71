/*
 * Binds the shared encoders to the libpng linked with the program, and adds the way to disk.
 */
#include "platform/png/png_writer.h"

#include <cstring>

#include "platform/dos/output_file.h"
#include "platform/png/png_image.h"

namespace vlm::platform {

bool WritePng(const std::string& path, const std::uint32_t* argb, int width, int height, std::string* error) {
  std::vector<std::uint8_t> bytes;
  // The picture is encoded whole in memory first, so when libpng refuses, the file layer is never
  // called.
  if (!EncodePng(argb, width, height, bytes, error)) return false;
  if (const int failure = WriteOutputFile(path, bytes)) {
    if (error != nullptr) *error = std::strerror(failure);
    return false;
  }
  return true;
}

bool EncodePng(const std::uint32_t* argb, int width, int height, std::vector<std::uint8_t>& bytes, std::string* error) {
  return EncodePngWith(png_image_write_to_memory, png_image_free, argb, width, height, bytes, error);
}

// One byte per pixel in `indices`; `rgb` must hold all 256 entries even if the picture uses fewer.
bool EncodeIndexedPng(const std::uint8_t* indices, int width, int height, const std::uint32_t* rgb,
                      std::vector<std::uint8_t>& bytes, std::string* error) {
  return EncodeIndexedPngWith(png_image_write_to_memory, png_image_free, indices, width, height, rgb, bytes, error);
}

}  // namespace vlm::platform
