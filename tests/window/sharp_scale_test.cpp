// The sharp look drawn in one pass gives what SDL's two passes give: the
// picture enlarged by whole numbers (nearest), then scaled linearly.
#include "platform/sdl/sharp_scale.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace vlm::platform::window {
namespace {

// A picture of the editor's kind: areas of one colour with sharp edges, and
// some single pixels of another.
std::vector<std::uint32_t> TestPicture() {
  std::vector<std::uint32_t> picture(PictureWidth * PictureHeight);
  std::mt19937 random(7);
  for (int y = 0; y < PictureHeight; ++y)
    for (int x = 0; x < PictureWidth; ++x) {
      const std::uint32_t block = 0xFF000000u | ((x / 9 * 0x3A5u + y / 7 * 0x1C3u) * 0x9E3779u & 0xFFFFFFu);
      picture[static_cast<std::size_t>(y * PictureWidth + x)] =
          random() % 17 == 0 ? 0xFF000000u | (random() & 0xFFFFFFu) : block;
    }
  return picture;
}

// SDL's own way: nearest to the whole-number enlargement, then linear.
std::vector<std::uint32_t> ScaledBySdl(std::vector<std::uint32_t> picture, Prescale prescale, int width, int height) {
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(picture.data(), PictureWidth, PictureHeight, 32,
                                                           PictureWidth * 4, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* enlarged = SDL_CreateRGBSurfaceWithFormat(
      0, PictureWidth * prescale.factor_x, PictureHeight * prescale.factor_y, 32, SDL_PIXELFORMAT_ARGB8888);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(width * height));
  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormatFrom(out.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
  EXPECT_TRUE(source && enlarged && target) << SDL_GetError();
  if (source && enlarged && target) {
    EXPECT_EQ(SDL_SoftStretch(source, nullptr, enlarged, nullptr), 0) << SDL_GetError();
    EXPECT_EQ(SDL_SoftStretchLinear(enlarged, nullptr, target, nullptr), 0) << SDL_GetError();
  }
  SDL_FreeSurface(target);
  SDL_FreeSurface(enlarged);
  SDL_FreeSurface(source);
  return out;
}

TEST(SharpScale, GivesWhatSdlsTwoPassesGive) {
  const std::vector<std::uint32_t> picture = TestPicture();
  // Window areas at 4:3 and the odd sizes of a window resized by hand.
  const int sizes[][2] = {{960, 720}, {1000, 750}, {400, 300}, {333, 250}, {1707, 1280}, {641, 201}, {1919, 1439}};
  SharpScaler scaler;
  for (const auto& size : sizes) {
    const int width = size[0], height = size[1];
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const Prescale prescale = PrescaleFor({0, 0, width, height});
    // A wider pitch than the area, as a locked texture may have.
    const int pitch = width + 3;
    std::vector<std::uint32_t> drawn(static_cast<std::size_t>(pitch * height), 0x12345678u);
    scaler.Scale(picture.data(), prescale, width, height, drawn.data(), pitch);
    const std::vector<std::uint32_t> expected = ScaledBySdl(picture, prescale, width, height);
    int differing = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (drawn[static_cast<std::size_t>(y * pitch + x)] != expected[static_cast<std::size_t>(y * width + x)])
          ++differing;
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(drawn[static_cast<std::size_t>(pitch - 1)], 0x12345678u) << "drawn past the area's width";
  }
}

}  // namespace
}  // namespace vlm::platform::window
