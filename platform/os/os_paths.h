// The operating system's rules for paths and names, and the program's
// arguments as UTF-8 strings.
#pragma once

#include <string>
#include <vector>

namespace vlm::platform::os {

// The separator the system writes between folders ('/'; '\' on Windows).
extern const char PathSeparator;

// Where a path's folder part ends: one past its last separator (on Windows
// '/' and '\' both separate, and "C:" is a folder part too); 0 when it has
// none.
std::size_t FolderPartLength(const std::string& path);

// `base` made usable as the start of a file name on this system: Windows
// refuses < > " | ? * and control characters, and takes CON, NUL, COM1 and
// the other device names (with any extension) for the devices, so a device
// name gets a '_' after it ("CON_", "lpt1_.x"). Elsewhere it is returned as it
// is.
std::string UsableFileBase(std::string base);

// The program's arguments in UTF-8, whatever the system handed main(). On
// Windows argument 0 is the executable's full path, as DOS gave it.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace vlm::platform::os
