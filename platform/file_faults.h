// Shared by the file services' own sources: injected faults and the DOS
// error numbers of failures.
#pragma once

#include <string>

#include "platform/files.h"

namespace vlm::platform {

// The injected error number when a fault hits this operation, else 0.
int FaultHits(FileOp op);

// The DOS error number of a failure on `path`: DOS tells a missing file (2)
// from a missing directory on the way to it (3).
DosError ErrorFor(int error_number, const std::string& path, bool writing);

[[noreturn]] void Fail(int error_number, const char* what, const std::string& path, bool writing);

}  // namespace vlm::platform
