// The command line: which command runs, or which season the editor starts with.
#pragma once

#include <string>
#include <vector>

#include "app/editor_options.h"

namespace vlm {

struct DispatchResult {
  bool ends = false;  // true: the program ends with exit_code; false: start the editor
  int exit_code = 0;
  EditorOptions editor;     // the editor's options for this run
  std::string season_name;  // the season the editor starts with as named; empty: the built-in one
  std::string open_path;    // --open FILE: the file the editor opens once it shows
  std::string open_link;    // a season link (checked): the season the editor opens once it shows
};

// args[0] is argument 0; `executable` is the real path of the program's
// executable (empty when unknown), which with the environment decides the data
// folder. Sets ProgramDirectory and DataFolder, then runs a command, shows a
// help or the usage page, or loads the season the editor is to start with.
DispatchResult DispatchCommandLine(const std::vector<std::string>& args, const std::string& executable);

}  // namespace vlm
