// The whole program as main runs it: start-up, the command line, the editor,
// the exit code. Both velmarin and velmarin-replay call it; they differ only in
// the host that shows the editor.
#pragma once

#include <string>
#include <vector>

#include "platform/module/window_settings.h"
#include "platform/pc/host.h"

namespace vlm {

// Opens the host for the editor, given argument 0; throws std::runtime_error
// with a readable message when no window can be had. A window opens as
// EditorWindowSettings() says and leaves there how it was when it closes.
using HostOpener = platform::Host* (*)(const std::string& argv0);

struct RunOptions {
  // The executable whose place decides the data folder; empty: the running one.
  std::string executable;
  // Whether the editor reads and writes the settings file (the real window
  // does; the replay runner does not).
  bool settings_file = false;
};

// args[0] is argument 0. Returns the exit code. Fatal I/O failures are caught
// here and reported as "Runtime error N: ..." with exit code N.
int RunVelmarin(const std::vector<std::string>& args, HostOpener open_host, const RunOptions& options = {});

// The settings the editor's window opens with, filled in by the window when it closes.
platform::WindowSettings& EditorWindowSettings();

// The real window (the SDL module beside the program), for the programs' main.
platform::Host* OpenWindowHost(const std::string& argv0);

}  // namespace vlm
