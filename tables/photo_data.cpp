// The photo collage's run-length stream. A first stand-in: one run of 64,000
// black pixels, until the collage is drawn and encoded by its tool.
#include "tables/tables.h"

namespace vlm {

namespace {

constexpr std::array<std::uint8_t, 4> kPhoto = {1, 0xFA, 0x00, 0};

}  // namespace

std::span<const std::uint8_t> CompressedPhoto() { return kPhoto; }

}  // namespace vlm
