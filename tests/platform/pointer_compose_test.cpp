/*
 * Checks how the pointer is laid over video memory on the way to the screen. Shape turns small
 * drawings into pointer masks, and the fixture fills video memory with one value and prepares a
 * mouse state to pass to the composer. ComposeIndices is checked on palette indices, PointerPixel
 * on single pixels, and ComposeFrame on final colours after the DAC. The pointer appears only in
 * the composed output, and video memory stays as it was.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/pc/adapter.h"
#include "platform/pc/compose.h"
#include "platform/pc/machine.h"
#include "platform/pc/mouse_driver.h"

namespace vlm::platform {
namespace {

// A test shape: '.' transparent, 'X' black, 'o' white, '~' inverted
// (screen and cursor bits both set); rows past the art are transparent.
PointerMask Shape(std::initializer_list<std::string_view> art) {
  // The first 16 words are the screen mask and the next 16 the cursor mask, one word per row, so
  // the art may have at most 16 rows of 16 characters.
  PointerMask shape{};
  // A set screen bit with a clear cursor bit leaves the pixel alone, so the shape starts out
  // wholly transparent.
  for (int row = 0; row < 16; ++row) shape[static_cast<std::size_t>(row)] = 0xFFFF;
  int row = 0;
  for (std::string_view line : art) {
    for (std::size_t c = 0; c < line.size(); ++c) {
      // The leftmost character goes to the top bit: column 0 is 0x8000, column 3 is 0x1000.
      const auto bit = static_cast<std::uint16_t>(0x8000u >> c);
      const bool screen = line[c] == '.' || line[c] == '~';
      const bool cursor = line[c] == 'o' || line[c] == '~';
      auto& s = shape[static_cast<std::size_t>(row)];
      auto& k = shape[static_cast<std::size_t>(16 + row)];
      s = static_cast<std::uint16_t>(screen ? s | bit : s & ~bit);
      if (cursor) k = static_cast<std::uint16_t>(k | bit);
    }
    ++row;
  }
  return shape;
}

class PointerCompose : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMachine();
    // 0x3C differs from black (0x00), white (0xFF) and its own inverse (0xC3), so each outcome of
    // the masks can be told apart.
    for (int i = 0; i < ScreenBytes; ++i) TheAdapter().memory[static_cast<std::size_t>(i)] = 0x3C;
    // This is a copy, taken after the reset; the tests change it without touching the driver's own
    // state.
    mouse_ = TheMouse();
    mouse_.shape = Shape({".Xo~"});
    mouse_.visibility = 0;
    mouse_.x = 20;  // screen column 10
    mouse_.y = 5;
  }
  std::uint8_t At(const std::array<std::uint8_t, ScreenBytes>& p, int x, int y) {
    return p[static_cast<std::size_t>(y * ScreenWidth + x)];
  }
  MouseState mouse_;
  std::array<std::uint8_t, ScreenBytes> picture_{};
};

TEST_F(PointerCompose, MasksGiveTransparentBlackWhiteAndInverted) {
  ComposeIndices(TheAdapter(), mouse_, picture_.data());
  EXPECT_EQ(At(picture_, 10, 5), 0x3C);  // transparent
  EXPECT_EQ(At(picture_, 11, 5), 0x00);  // black
  EXPECT_EQ(At(picture_, 12, 5), 0xFF);  // white is palette entry 255
  EXPECT_EQ(At(picture_, 13, 5), 0xC3);  // inverted
  EXPECT_EQ(At(picture_, 9, 5), 0x3C);
  EXPECT_EQ(At(picture_, 10, 6), 0x3C);
  // The pointer never reaches video memory.
  EXPECT_EQ(TheAdapter().memory[5 * ScreenWidth + 11], 0x3C);
}

TEST_F(PointerCompose, PixelFormulaForAllFourMaskPairs) {
  struct Case {
    bool screen, cursor;
    std::uint8_t video, shown;
  };
  // The results fit (video AND screen) XOR cursor, with each mask bit widened to a byte: for the
  // last pair, 0x5A XOR 0xFF = 0xA5.
  const Case cases[] = {
      {true, false, 0x5A, 0x5A}, {false, false, 0x5A, 0x00}, {false, true, 0x5A, 0xFF}, {true, true, 0x5A, 0xA5}};
  for (const Case& c : cases) EXPECT_EQ(PointerPixel(c.video, c.screen, c.cursor), c.shown) << c.screen << c.cursor;
}

TEST_F(PointerCompose, HiddenPointerShowsOnlyThePicture) {
  mouse_.visibility = -1;
  ComposeIndices(TheAdapter(), mouse_, picture_.data());
  EXPECT_EQ(picture_, TheAdapter().memory);
}

TEST_F(PointerCompose, PointerAtTheCornerIsCutAtTheScreenEdge) {
  mouse_.shape = Shape({"XXXX", "XXXX"});
  // Only the shape's top left pixel is on screen. Drawn uncut, the next column would land at index
  // 199 * 320 + 320 = 64000, just past the end of the picture.
  mouse_.x = 639;  // screen column 319
  mouse_.y = 199;
  ComposeIndices(TheAdapter(), mouse_, picture_.data());
  EXPECT_EQ(At(picture_, 319, 199), 0);
  EXPECT_EQ(At(picture_, 318, 199), 0x3C);
  EXPECT_EQ(At(picture_, 319, 198), 0x3C);
}

TEST_F(PointerCompose, FrameShowsEveryPixelThroughTheDac) {
  TheAdapter().dac[0x3C] = {63, 0, 31};
  TheAdapter().dac[0x00] = {0, 0, 0};
  TheAdapter().dac[0xFF] = {63, 63, 63};
  // Inversion works on the palette index, not the colour: the inverted pixel shows whatever entry
  // 0xC3 holds.
  TheAdapter().dac[0xC3] = {1, 2, 3};
  std::array<std::uint32_t, ScreenBytes> frame{};
  ComposeFrame(TheAdapter(), mouse_, frame.data());
  auto pixel = [&](int x, int y) { return frame[static_cast<std::size_t>(y * ScreenWidth + x)]; };
  // DAC levels run from 0 to 63 and must reach 255, so multiplying by four is not enough: it would
  // give 124 here and 252 for full brightness.
  EXPECT_EQ(pixel(0, 0), 0xFFFF007Du);  // 31 -> 125
  EXPECT_EQ(pixel(10, 5), 0xFFFF007Du);
  EXPECT_EQ(pixel(11, 5), 0xFF000000u);
  EXPECT_EQ(pixel(12, 5), 0xFFFFFFFFu);
  EXPECT_EQ(pixel(13, 5), 0xFF04080Cu);  // 1, 2, 3 -> 4, 8, 12
}

}  // namespace
}  // namespace vlm::platform
