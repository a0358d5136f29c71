// Where the three known variants of game.exe keep their data: the offset of
// the version text that identifies each variant, and the eleven file offsets
// of the tables the game reader and writer use.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vlm {

// The version text every variant carries, 12 bytes, no length byte, no zero.
inline constexpr std::string_view GameVersionText = "Version 1.05";

struct GameLayoutOffsets {
  std::int32_t carNumbersOffset;         // 40 bytes: game driver of each car slot, 0 = no car
  std::int32_t carColoursOffset;         // 16 bytes per team
  std::int32_t helmetColoursOffset;      // 16 bytes per game driver, 36 of them, then an 8-byte closing block
  std::int32_t suitColoursOffset;        // 16 bytes per team
  std::int32_t ratingAOffset;            // 1 byte per game driver
  std::int32_t ratingBOffset;            // 1 byte per game driver
  std::int32_t teamHorsepowerOffset;     // 16-bit word per team, low byte first
  std::int32_t paletteOffset;            // 3 bytes per palette entry; the custom colours at +585
  std::int32_t drivingAidsOffset;        // five copies of the driving-aid bits
  std::int32_t playersHorsepowerOffset;  // 16-bit word
  std::int32_t gripPatchOffset;          // five bytes of code: the computer cars' grip
  bool operator==(const GameLayoutOffsets&) const = default;
};

inline constexpr int GameVariantCount = 3;

// Indexed by variant 1..3; [0] unused.
extern const std::array<std::int32_t, GameVariantCount + 1> GameSignatureOffsets;
extern const std::array<GameLayoutOffsets, GameVariantCount + 1> GameLayouts;

}  // namespace vlm
