#include "platform/png/png_writer.h"

#include "platform/png/png_image.h"

namespace vlm::platform {

bool WritePng(const std::string& path, const std::uint32_t* argb, int width, int height, std::string* error) {
  const std::vector<png_byte> rgb = RgbBytes(argb, static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  png_image image = PngHeader(width, height, PNG_FORMAT_RGB);
  if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) == 0) {
    if (error != nullptr) *error = image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

bool EncodeIndexedPng(const std::uint8_t* indices, int width, int height, const std::uint32_t* rgb,
                      std::vector<std::uint8_t>& bytes, std::string* error) {
  return EncodeIndexedPngWith(png_image_write_to_memory, png_image_free, indices, width, height, rgb, bytes, error);
}

}  // namespace vlm::platform
