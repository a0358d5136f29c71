// The picture a host presents: video memory through the DAC with the pointer
// composited on top (never into video memory).
#pragma once

#include <cstdint>

#include "platform/pc/adapter.h"
#include "platform/pc/mouse_driver.h"

namespace vlm::platform {

// Composites the pointer over a true-colour picture of the screen: each pixel
// under the shape becomes (video byte AND screen-mask-bit x FFh) XOR
// (cursor-mask-bit x FFh), shown through the DAC. `rgba` holds 320 x 200 pixels
// as 0xAARRGGBB. When the pointer is hidden only the picture is drawn.
void ComposeFrame(const Adapter& adapter, const MouseState& mouse, std::uint32_t* rgba);

// The same picture as palette indices (320 x 200 bytes), the pointer composited.
void ComposeIndices(const Adapter& adapter, const MouseState& mouse, std::uint8_t* indices);

// One pixel under the pointer: (video AND screen-bit x FFh) XOR (cursor-bit x FFh).
std::uint8_t PointerPixel(std::uint8_t video, bool screen_bit, bool cursor_bit);

}  // namespace vlm::platform
