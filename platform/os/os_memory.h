// The operating system's answer to how much memory the program could take now.
#pragma once

#include <cstdint>

namespace vlm::platform::os {

// The memory the system has free now, bounded by the program's own limits;
// the largest std::int64_t when nothing is known.
std::int64_t AvailableMemory();

}  // namespace vlm::platform::os
