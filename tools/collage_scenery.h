// The five panels of the photo collage: each a view of the car on its own
// piece of circuit, cut to its rectangle on a black background.
#pragma once

#include <array>
#include <cstdint>

namespace vlm::collage {

// The whole 320 x 200 picture, one palette index per pixel, row by row.
std::array<std::uint8_t, 64000> DrawCollage();

}  // namespace vlm::collage
