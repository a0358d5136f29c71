// zlib's raw deflate (no header, no trailer), whole buffers at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vlm {

// At the highest level of compression.
std::vector<std::uint8_t> RawDeflate(std::span<const std::uint8_t> bytes);

enum class InflateEnd { Whole, CutShort, Broken, TooLarge, Trailing };
struct Inflated {
  std::vector<std::uint8_t> bytes;
  InflateEnd end = InflateEnd::Broken;
};
// Whole only when the stream ends exactly at the end of `bytes`; CutShort
// when it wants more, Trailing when bytes follow its end, TooLarge when it
// would give more than `limit` bytes, Broken when it is no deflate stream.
Inflated RawInflate(std::span<const std::uint8_t> bytes, std::size_t limit);

}  // namespace vlm
