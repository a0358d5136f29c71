// The photo's run-length code and the table source it is kept in.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vlm::collage {

// Runs of five or more equal pixels become 1, count high, count low, value;
// every other pixel is stored as itself. The picture must hold no pixel of
// value 1, which would read as the start of a run.
std::vector<std::uint8_t> EncodePhoto(std::span<const std::uint8_t> pixels);

// tables/photo_data.cpp holding the encoded bytes.
std::string PhotoDataSource(std::span<const std::uint8_t> encoded);

}  // namespace vlm::collage
