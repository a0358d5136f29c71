// The pointer as the system's cursor image: its size at the window's scale,
// each pixel as the driver would compose it, and which shapes it can show.
#include "platform/sdl/cursor_image.h"

#include <gtest/gtest.h>

#include "tables/tables.h"

namespace vlm::platform::window {
namespace {

constexpr std::uint32_t Black = 0x102030, White = 0xF0E0D0;  // palette entries 0 and 255
constexpr std::uint32_t Opaque = 0xFF000000;

TEST(CursorImage, EachShapePixelIsABlockOfThePicturesScale) {
  struct Case {
    int width, height;     // the picture in window pixels
    int image_w, image_h;  // the cursor
    int column_w, row_h;   // window pixels of shape column 1 and row 1 (from the image's left and top)
  } cases[] = {
      {320, 200, 16, 16, 1, 1},
      {960, 720, 48, 57, 3, 4},   // 3 x 3.6: row 1 covers image rows 4..7
      {1280, 960, 64, 76, 4, 5},  // 4 x 4.8
      {100, 60, 16, 16, 1, 1},    // never smaller than the shape
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const CursorImage image = MakeCursorImage(ArrowPointer, c.width, c.height, Black, White);
    ASSERT_EQ(image.width, c.image_w);
    ASSERT_EQ(image.height, c.image_h);
    ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(c.image_w * c.image_h));
    const auto at = [&](int x, int y) { return image.pixels[static_cast<std::size_t>(y * image.width + x)]; };
    // The arrow's row 0: its tip black, the picture from column 2 on.
    EXPECT_EQ(at(0, 0), Opaque | Black);
    EXPECT_EQ(at(image.width - 1, 0), 0u);
    // Row 1: black outline, white inside, then the picture, block by block.
    const int y = image.height / 16 + image.height / 32;  // inside row 1
    EXPECT_EQ(at(0, y), Opaque | Black);
    EXPECT_EQ(at(c.column_w, y), Opaque | White);
    EXPECT_EQ(at(c.column_w * 2 - 1, y), Opaque | White);
    EXPECT_EQ(at(c.column_w * 2, y), Opaque | Black);  // column 2 of row 1 is the outline
    EXPECT_EQ(at(c.column_w * 3, y), 0u);
  }
}

TEST(CursorImage, OnlyShapesWithoutInvertingPixelsCanBeTheSystemCursor) {
  EXPECT_TRUE(ShapeHasNoInvertingPixel(ArrowPointer));
  EXPECT_TRUE(ShapeHasNoInvertingPixel(ProbePointer));
  EXPECT_TRUE(ShapeHasNoInvertingPixel(DefaultPointerShape()));
  PointerMask inverting = ArrowPointer;
  inverting[15] |= 0x0001;
  inverting[31] |= 0x0001;  // screen and cursor bit of the last pixel
  EXPECT_FALSE(ShapeHasNoInvertingPixel(inverting));
}

}  // namespace
}  // namespace vlm::platform::window
