// The two pointer shapes: 16 words of screen mask, then 16 words of cursor
// mask, one word per row from the top, bit 15 the leftmost pixel. A pixel shows
// as (screen AND screen mask) XOR cursor mask.
#include "tables/tables.h"

namespace vlm {

// The normal arrow, its tip at the hot spot (0, 0).
const std::array<std::uint16_t, 32> ArrowPointer = {
    // screen mask
    0x3FFF,
    0x1FFF,
    0x0FFF,
    0x07FF,
    0x03FF,
    0x01FF,
    0x00FF,
    0x007F,
    0x003F,
    0x001F,
    0x01FF,
    0x10FF,
    0x30FF,
    0xF87F,
    0xF87F,
    0xFC7F,
    // cursor mask
    0x0000,
    0x4000,
    0x6000,
    0x7000,
    0x7800,
    0x7C00,
    0x7E00,
    0x7F00,
    0x7F80,
    0x7C00,
    0x6C00,
    0x4600,
    0x0600,
    0x0300,
    0x0300,
    0x0000,
};

// A white question mark with a black outline and a small arrow tip at the hot spot.
const std::array<std::uint16_t, 32> ProbePointer = {
    // screen mask
    0x07FF,
    0x0C3F,
    0x181F,
    0x300F,
    0x6007,
    0xE187,
    0xF387,
    0xFF0F,
    0xFE1F,
    0xFC3F,
    0xFC3F,
    0xFE7F,
    0xFC3F,
    0xFC3F,
    0xFE7F,
    0xFFFF,
    // cursor mask
    0x0000,
    0x6000,
    0x43C0,
    0x07E0,
    0x0C30,
    0x0C30,
    0x0030,
    0x0060,
    0x00C0,
    0x0180,
    0x0180,
    0x0000,
    0x0180,
    0x0180,
    0x0000,
    0x0000,
};

}  // namespace vlm
