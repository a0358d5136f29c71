// The emulated pointer as an image for the system's cursor: each pixel of the
// 16 x 16 shape a block of the window's pixels (as wide and high as a picture
// pixel is shown), coloured as the driver composes it over the picture: screen
// bit 0 and cursor bit 0 is palette entry 0, screen bit 0 and cursor bit 1 is
// entry 255, screen bit 1 and cursor bit 0 lets the picture through. A pixel
// with both bits set inverts the picture under it, which no cursor image can
// show: such shapes stay composed into the picture.
// Header-only and free of SDL, so that tests check it without a display.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/pc/mouse_driver.h"

namespace vlm::platform::window {

inline constexpr int PointerSize = 16;

// Whether no pixel of the shape inverts the picture under it.
constexpr bool ShapeHasNoInvertingPixel(const PointerMask& shape) {
  for (std::size_t row = 0; row < PointerSize; ++row) {
    if ((shape[row] & shape[PointerSize + row]) != 0) return false;
  }
  return true;
}

struct CursorImage {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row by row; alpha 0 is transparent
};

// The image of `shape` with its pixels shown `picture_width` / 320 wide and
// `picture_height` / 200 high (the picture's size in window pixels); `black`
// and `white` are the colours of palette entries 0 and 255 (0xRRGGBB).
inline CursorImage MakeCursorImage(const PointerMask& shape, int picture_width, int picture_height, std::uint32_t black,
                                   std::uint32_t white) {
  CursorImage image;
  // Column c covers the window's columns from c x scale to (c + 1) x scale,
  // as the picture's pixels do (rounded down).
  image.width = PointerSize * picture_width / 320;
  image.height = PointerSize * picture_height / 200;
  if (image.width < PointerSize) image.width = PointerSize;
  if (image.height < PointerSize) image.height = PointerSize;
  image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    const auto row = static_cast<std::size_t>(y * PointerSize / image.height);
    for (int x = 0; x < image.width; ++x) {
      const unsigned bit = 0x8000u >> (x * PointerSize / image.width);
      const bool screen = (shape[row] & bit) != 0;
      const bool cursor = (shape[PointerSize + row] & bit) != 0;
      std::uint32_t pixel = 0;  // transparent
      if (!screen) pixel = 0xFF000000u | (cursor ? white : black);
      image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)] =
          pixel;
    }
  }
  return image;
}

}  // namespace vlm::platform::window
