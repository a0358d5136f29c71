/*
 * Turns the count of free physical pages into bytes, then lowers it to the process's soft resource
 * limits.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

#include "platform/os/os_memory.h"

namespace vlm::platform::os {

std::int64_t AvailableMemory() {
  std::int64_t bytes = std::numeric_limits<std::int64_t>::max();
  const long pages = ::sysconf(_SC_AVPHYS_PAGES);
  const long page_size = ::sysconf(_SC_PAGESIZE);
  // sysconf gives -1 for what it cannot tell; the maximum then stands.
  if (pages > 0 && page_size > 0) bytes = static_cast<std::int64_t>(pages) * page_size;
  for (int resource : {RLIMIT_AS, RLIMIT_DATA}) {
    rlimit limit{};
    if (::getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
      // With 8 GiB free and a 2 GiB limit, this leaves 2 GiB.
      bytes = std::min(bytes, static_cast<std::int64_t>(limit.rlim_cur));
    }
  }
  return bytes;
}

}  // namespace vlm::platform::os
