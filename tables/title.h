// The title box's small lettering and the colour ramp of its version text.
#pragma once

#include <array>
#include <cstdint>

namespace vlm {

// 5 rows of 50 pixels, rows from the top: 1 set, 0 clear.
extern const std::array<std::array<std::uint8_t, 50>, 5> TitleLettering;

// One palette index per pixel row of the version text, rows 105..113, dark to bright.
extern const std::array<std::uint8_t, 9> VersionRamp;

}  // namespace vlm
