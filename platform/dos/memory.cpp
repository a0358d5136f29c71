/*
 * Answers from a process-wide override when one is set, zero included, and otherwise asks the
 * system on each call.
 */
#include "platform/dos/memory.h"

#include "platform/os/os_memory.h"

namespace vlm::platform {

namespace {

std::optional<std::int64_t> override_bytes;

}  // namespace

std::int64_t LargestFreeBlock() { return override_bytes ? *override_bytes : os::AvailableMemory(); }

void OverrideLargestFreeBlock(std::optional<std::int64_t> bytes) { override_bytes = bytes; }

}  // namespace vlm::platform
