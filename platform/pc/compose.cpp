/*
 * Builds the picture in palette indices and turns it into colours last. The pointer's masks work
 * on a copy of video memory, so an inverted pixel shows another palette entry, not the opposite
 * colour.
 */
#include "platform/pc/compose.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/pc/adapter.h"
#include "platform/pc/mouse_driver.h"

namespace vlm::platform {

namespace {

std::uint32_t ToArgb(const DacEntry& e) {
  return 0xFF000000u | (std::uint32_t{Dac6To8(e.red)} << 16) | (std::uint32_t{Dac6To8(e.green)} << 8) |
         std::uint32_t{Dac6To8(e.blue)};
}

}  // namespace

std::uint8_t PointerPixel(std::uint8_t video, bool screen_bit, bool cursor_bit) {
  // Screen bit 1 with cursor bit 0 keeps the pixel, 0 with 0 gives index 0, 0 with 1 gives 255,
  // and 1 with 1 inverts it: 0x0F becomes 0xF0.
  return static_cast<std::uint8_t>((video & (screen_bit ? 0xFF : 0x00)) ^ (cursor_bit ? 0xFF : 0x00));
}

void ComposeIndices(const Adapter& adapter, const MouseState& mouse, std::uint8_t* indices) {
  std::copy(adapter.memory.begin(), adapter.memory.end(), indices);
  if (mouse.visibility < 0) return;
  const int left = mouse.x >> 1;  // the driver counts 640 columns across the 320 of mode 13h
  const int top = mouse.y;
  for (int row = 0; row < 16; ++row) {
    const int y = top + row;
    if (y < 0 || y >= ScreenHeight) continue;
    const std::uint16_t screen_mask = mouse.shape[static_cast<std::size_t>(row)];
    const std::uint16_t cursor_mask = mouse.shape[static_cast<std::size_t>(16 + row)];
    for (int column = 0; column < 16; ++column) {
      const int x = left + column;
      // Without this, a pixel past the right edge would land at the start of the next row.
      if (x < 0 || x >= ScreenWidth) continue;
      const unsigned bit = 0x8000u >> column;
      std::uint8_t& pixel = indices[y * ScreenWidth + x];
      pixel = PointerPixel(pixel, (screen_mask & bit) != 0, (cursor_mask & bit) != 0);
    }
  }
}

void ComposeFrame(const Adapter& adapter, const MouseState& mouse, std::uint32_t* rgba) {
  std::array<std::uint8_t, ScreenBytes> indices;
  ComposeIndices(adapter, mouse, indices.data());
  std::array<std::uint32_t, 256> colours;
  // The palette is converted once, 256 entries, rather than again for every pixel.
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = ToArgb(adapter.dac[i]);
  for (std::size_t i = 0; i < indices.size(); ++i) rgba[i] = colours[indices[i]];
}

}  // namespace vlm::platform
