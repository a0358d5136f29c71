/*
 * Loads the whole file into memory and decodes it with libpng's simplified API in two stages. The
 * first parses the header and fills in the size; the second converts the pixels to RGB bytes,
 * which are then packed into opaque 32-bit values.
 */
#include "platform/png/png_reader.h"

#include <png.h>

#include <cstring>

#include "platform/dos/input_file.h"

namespace vlm::platform {

std::optional<PngPicture> ReadPng(const std::string& path, std::string* error) {
  std::string bytes;
  if (const int failure = ReadFileToEnd(path, bytes)) {
    if (error != nullptr) *error = std::strerror(failure);
    return std::nullopt;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    if (error != nullptr) *error = image.message;
    png_image_free(&image);
    return std::nullopt;
  }
  // Has to be set between the two stages: PNG_IMAGE_SIZE works from it, so 2 x 2 pixels need 12
  // bytes.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  // With no background given, transparent pixels are blended onto the zeroed buffer, hence onto
  // black.
  if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
    if (error != nullptr) *error = image.message;
    png_image_free(&image);
    return std::nullopt;
  }
  PngPicture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.argb.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
  for (std::size_t i = 0; i < picture.argb.size(); ++i) {
    picture.argb[i] = 0xFF000000u | (std::uint32_t{rgb[3 * i]} << 16) | (std::uint32_t{rgb[3 * i + 1]} << 8) |
                      std::uint32_t{rgb[3 * i + 2]};
  }
  return picture;
}

}  // namespace vlm::platform
