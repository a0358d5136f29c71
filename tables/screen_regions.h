// The main screen's picture regions that clicks are tested against, each a
// box given by its centre and half sizes, both edges included.
#pragma once

#include <array>
#include <cstddef>

namespace vlm {

struct HitRegion {
  int centreX, centreY, halfWidth, halfHeight;

  constexpr bool ContainsX(int x) const { return x - centreX <= halfWidth && centreX - x <= halfWidth; }
  constexpr bool ContainsY(int y) const { return y - centreY <= halfHeight && centreY - y <= halfHeight; }
  constexpr bool Contains(int x, int y) const { return ContainsX(x) && ContainsY(y); }
};

enum class Region {
  PaletteGrid,     // x 1..319, y 3..61: a left click picks the colour under it
  CustomSwatches,  // x 41..77, y 45..51: a right click opens the colour editor
  SideView,        // x 0..192, y 75..125: painted and probed
  Suit,            // x 193..247, y 75..125: painted and probed
  FirstHelmet,     // x 25..101, y 142..198: painted, probed, a right click exchanges the driver
  SecondHelmet,    // x 187..263, y 142..198
  Car,             // x 10..238, y 82..118: a right click exchanges the team
  TeamName,        // x 6..114 of the name field: the team name; the rest of the field is the engine name
};

// clang-format off
inline constexpr std::array<HitRegion, 8> MainScreenRegions = {{
  // centre x  y   half w  h
  {160,  32, 159, 29},  // PaletteGrid
  { 59,  48,  18,  3},  // CustomSwatches
  { 96, 100,  96, 25},  // SideView
  {220, 100,  27, 25},  // Suit
  { 63, 170,  38, 28},  // FirstHelmet
  {225, 170,  38, 28},  // SecondHelmet
  {124, 100, 114, 18},  // Car
  { 60,  68,  54,  6},  // TeamName
}};
// clang-format on

constexpr const HitRegion& RegionOf(Region region) { return MainScreenRegions[static_cast<std::size_t>(region)]; }
constexpr bool InRegion(Region region, int x, int y) { return RegionOf(region).Contains(x, y); }

}  // namespace vlm
