// The command line: which command runs, or which season the editor starts with.
#pragma once

#include <string>
#include <vector>

namespace vlm {

struct DispatchResult {
  bool ends = false;  // true: the program ends with exit_code; false: start the editor
  int exit_code = 0;
};

// args[0] is argument 0. Sets ProgramDirectory, then runs a command, shows
// the usage page, or loads the season the editor is to start with.
DispatchResult DispatchCommandLine(const std::vector<std::string>& args);

}  // namespace vlm
