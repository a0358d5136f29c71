// The program's directory and the paths the commands build from the command
// line. Season, .car and .hel files live in the data directory below the
// program's directory: ProgramDirectory + "data/" + name + extension.
#pragma once

#include <string>

namespace vlm {

extern std::string ProgramDirectory;  // with a trailing '/', or empty
extern std::string SeasonPath;
extern std::string GamePath;
extern std::string NamesPath;

// ProgramDirectory + "data/"
std::string DataDirectory();
// ProgramDirectory + "data/" + name + ".vlm"
std::string SeasonFilePath(const std::string& name);

}  // namespace vlm
