// The whole program as main runs it: start-up, the command line, the editor,
// the exit code. Both velmarin and velmarin-replay call it; they differ only in
// the host that shows the editor.
#pragma once

#include <string>
#include <vector>

#include "platform/host.h"

namespace vlm {

// Opens the host for the editor, given argument 0; throws std::runtime_error
// with a readable message when no window can be had.
using HostOpener = platform::Host* (*)(const std::string& argv0);

// args[0] is argument 0. Returns the exit code. Fatal I/O failures are caught
// here and reported as "Runtime error N: ..." with exit code N.
int RunVelmarin(const std::vector<std::string>& args, HostOpener open_host);

}  // namespace vlm
