// The free-memory query behind the editor's start-up check.
#pragma once

#include <cstdint>
#include <optional>

namespace vlm::platform {

// Size in bytes of the largest block the program could take now.
std::int64_t LargestFreeBlock();

// Tests replace the answer; nullopt gives back the real query.
void OverrideLargestFreeBlock(std::optional<std::int64_t> bytes);

}  // namespace vlm::platform
