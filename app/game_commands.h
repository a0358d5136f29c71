// The commands that connect a season with the racing game: /m, /c and /n.
#pragma once

#include <string>
#include <vector>

namespace vlm {

// args is the whole command line (args[0] is argument 0). Each returns the
// exit code: 0 on success, 1 after a reported error.
int ModifyGameCommand(const std::vector<std::string>& args);
int CreateSeasonCommand(const std::vector<std::string>& args);
int CreateNamesCommand(const std::vector<std::string>& args, const std::string& names_file);

}  // namespace vlm
