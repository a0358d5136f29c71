/*
 * Reports how much memory the program can still take, as the smaller of free physical memory and
 * free address space.
 */
#include <windows.h>

#include <algorithm>
#include <limits>

#include "platform/os/os_memory.h"

namespace vlm::platform::os {

std::int64_t AvailableMemory() {
  MEMORYSTATUSEX status{};
  // The call fails unless the size is filled in first.
  status.dwLength = sizeof status;
  // A failed query counts as no limit.
  if (!GlobalMemoryStatusEx(&status)) return std::numeric_limits<std::int64_t>::max();
  const std::uint64_t bytes = std::min(status.ullAvailPhys, status.ullAvailVirtual);
  return static_cast<std::int64_t>(std::min<std::uint64_t>(bytes, std::numeric_limits<std::int64_t>::max()));
}

}  // namespace vlm::platform::os
