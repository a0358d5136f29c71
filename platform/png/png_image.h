// What the ways to libpng share (the program linked with it, loading it only
// when a sheet is made, or the window module's screenshots): the
// simplified-API picture header, colours as bytes, and the encodings to
// memory through the two library functions they need.
#pragma once

#include <png.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vlm::platform {

// 0xRRGGBB values (alpha ignored) as red, green, blue bytes.
inline std::vector<png_byte> RgbBytes(const std::uint32_t* colours, std::size_t count) {
  std::vector<png_byte> rgb(count * 3);
  for (std::size_t i = 0; i < count; ++i) {
    rgb[3 * i] = static_cast<png_byte>(colours[i] >> 16);
    rgb[3 * i + 1] = static_cast<png_byte>(colours[i] >> 8);
    rgb[3 * i + 2] = static_cast<png_byte>(colours[i]);
  }
  return rgb;
}

inline png_image PngHeader(int width, int height, png_uint_32 format) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format;
  return image;
}

using PngWriteToMemory = int (*)(png_imagep, void*, png_alloc_size_t*, int, const void*, png_int_32, const void*);
using PngFree = void (*)(png_imagep);

// The bytes of the PNG file of `image` (its header filled in) with `pixels`
// and, for a colour-mapped one, its `colour_map`.
inline bool WriteImageToMemory(PngWriteToMemory write_to_memory, PngFree free_image, png_image& image,
                               const void* pixels, const void* colour_map, std::vector<std::uint8_t>& bytes,
                               std::string* error) {
  png_alloc_size_t size = 0;
  // The first call measures, the second writes.
  if (write_to_memory(&image, nullptr, &size, 0, pixels, 0, colour_map) != 0) {
    bytes.resize(size);
    if (write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, colour_map) != 0) {
      bytes.resize(size);
      return true;
    }
  }
  if (error != nullptr) *error = image.message;
  free_image(&image);
  return false;
}

inline bool EncodeIndexedPngWith(PngWriteToMemory write_to_memory, PngFree free_image, const std::uint8_t* indices,
                                 int width, int height, const std::uint32_t* rgb, std::vector<std::uint8_t>& bytes,
                                 std::string* error) {
  const std::vector<png_byte> colour_map = RgbBytes(rgb, 256);
  png_image image = PngHeader(width, height, PNG_FORMAT_RGB_COLORMAP);
  image.flags = PNG_IMAGE_FLAG_FAST;  // quick over small: a sheet is made often, kept rarely
  image.colormap_entries = 256;
  return WriteImageToMemory(write_to_memory, free_image, image, indices, colour_map.data(), bytes, error);
}

// `argb` (width x height pixels, 0xAARRGGBB) as the bytes of an RGB PNG file.
inline bool EncodePngWith(PngWriteToMemory write_to_memory, PngFree free_image, const std::uint32_t* argb, int width,
                          int height, std::vector<std::uint8_t>& bytes, std::string* error) {
  const std::vector<png_byte> rgb = RgbBytes(argb, static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  png_image image = PngHeader(width, height, PNG_FORMAT_RGB);
  return WriteImageToMemory(write_to_memory, free_image, image, rgb.data(), nullptr, bytes, error);
}

}  // namespace vlm::platform
