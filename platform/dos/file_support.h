// Shared by the file services' own sources: injected faults, the DOS error
// numbers of failures, and opening, reading and closing with failures fatal.
#pragma once

#include <string>

#include "platform/dos/files.h"
#include "platform/os/os_files.h"

namespace vlm::platform {

// The injected error number when a fault hits this operation, else 0.
int FaultHits(FileOp op);

// The DOS error number of a failure on `path`: DOS tells a missing file (2)
// from a missing directory on the way to it (3).
DosError ErrorFor(int error_number, const std::string& path, bool writing);

[[noreturn]] void Fail(int error_number, const char* what, const std::string& path, bool writing);

// An existing file opened for reading, found as file_names.h says.
os::FileHandle OpenOrFail(const std::string& path);
void CloseOrFail(os::FileHandle handle, const std::string& path);
// Closes a file after a failure to read it and reports the failure.
[[noreturn]] void CloseAndFail(os::FileHandle handle, int error_number, const std::string& path);

}  // namespace vlm::platform
