#include "platform/png/png_writer.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace vlm::platform {

namespace {

// 0xRRGGBB values (alpha ignored) as red, green, blue bytes.
std::vector<png_byte> RgbBytes(const std::uint32_t* colours, std::size_t count) {
  std::vector<png_byte> rgb(count * 3);
  for (std::size_t i = 0; i < count; ++i) {
    rgb[3 * i] = static_cast<png_byte>(colours[i] >> 16);
    rgb[3 * i + 1] = static_cast<png_byte>(colours[i] >> 8);
    rgb[3 * i + 2] = static_cast<png_byte>(colours[i]);
  }
  return rgb;
}

png_image Header(int width, int height, png_uint_32 format) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format;
  return image;
}

}  // namespace

bool WritePng(const std::string& path, const std::uint32_t* argb, int width, int height, std::string* error) {
  const std::vector<png_byte> rgb = RgbBytes(argb, static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  png_image image = Header(width, height, PNG_FORMAT_RGB);
  if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) == 0) {
    if (error != nullptr) *error = image.message;
    png_image_free(&image);
    return false;
  }
  return true;
}

bool EncodeIndexedPng(const std::uint8_t* indices, int width, int height, const std::uint32_t* rgb,
                      std::vector<std::uint8_t>& bytes, std::string* error) {
  const std::vector<png_byte> colour_map = RgbBytes(rgb, 256);
  png_image image = Header(width, height, PNG_FORMAT_RGB_COLORMAP);
  image.flags = PNG_IMAGE_FLAG_FAST;  // quick over small: a sheet is made often, kept rarely
  image.colormap_entries = 256;
  png_alloc_size_t size = 0;
  // The first call measures, the second writes.
  if (png_image_write_to_memory(&image, nullptr, &size, 0, indices, 0, colour_map.data()) != 0) {
    bytes.resize(size);
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, indices, 0, colour_map.data()) != 0) {
      bytes.resize(size);
      return true;
    }
  }
  if (error != nullptr) *error = image.message;
  png_image_free(&image);
  return false;
}

}  // namespace vlm::platform
