// The 16-bit words of the fixed binary layouts (season files, the names file,
// game.exe): low byte first, whatever the machine's own order.
#pragma once

#include <cstdint>

namespace vlm {

constexpr void StoreLe16(std::uint16_t value, std::uint8_t* at) {
  at[0] = static_cast<std::uint8_t>(value & 0xFF);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}

constexpr std::uint16_t LoadLe16(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | (at[1] << 8)); }

}  // namespace vlm
