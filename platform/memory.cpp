/*
 * Reports the memory the program could get: the smallest of the free physical memory and the
 * process's soft limits, unless an override is set.
 */
#include "platform/memory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

namespace vlm::platform {

namespace {

std::optional<std::int64_t> override_bytes;

}  // namespace

// The memory the system has free now, bounded by the program's own limits.
std::int64_t LargestFreeBlock() {
  if (override_bytes) return *override_bytes;
  // Stays at the maximum when sysconf gives no usable figures, so that the limits below decide
  // alone.
  std::int64_t bytes = std::numeric_limits<std::int64_t>::max();
  const long pages = ::sysconf(_SC_AVPHYS_PAGES);
  const long page_size = ::sysconf(_SC_PAGESIZE);
  // The cast comes first so that the product is computed in 64 bits.
  if (pages > 0 && page_size > 0) bytes = static_cast<std::int64_t>(pages) * page_size;
  for (int resource : {RLIMIT_AS, RLIMIT_DATA}) {
    rlimit limit{};
    if (::getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
      bytes = std::min(bytes, static_cast<std::int64_t>(limit.rlim_cur));
    }
  }
  return bytes;
}

void OverrideLargestFreeBlock(std::optional<std::int64_t> bytes) { override_bytes = bytes; }

}  // namespace vlm::platform
