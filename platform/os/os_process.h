// The running program's process among the others, as the operating system
// knows them. Implemented once per system (platform/os/posix/, platform/os/win32/).
#pragma once

#include <cstdint>

namespace vlm::platform::os {

// This process's number.
std::uint64_t ThisProcessId();

// Whether a process of the number `id` is running now (of this user or
// another); false for one that ended.
bool ProcessRuns(std::uint64_t id);

}  // namespace vlm::platform::os
