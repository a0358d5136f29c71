// The operating system's side of loading the window module: where the running
// program lives, and opening a shared library and looking up its functions.
#pragma once

#include <string>

namespace vlm::platform::os {

// The folder of the running program, ending in its separator. Falls back to
// the folder part of `program_path` (argument 0) when the system cannot say,
// and to the current folder when that has none.
std::string ProgramFolder(const char* program_path);

// A loaded shared library; it is never unloaded (what it makes lives until the
// program ends). Null when the library could not be loaded, with the system's
// reason in *error.
void* OpenModule(const std::string& path, std::string* error);

// The address of `name` in `module`, or null.
void* ModuleFunction(void* module, const char* name);

}  // namespace vlm::platform::os
