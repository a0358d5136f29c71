#include "season/paths.h"

namespace vlm {

std::string ProgramDirectory;
std::string SeasonPath;
std::string GamePath;
std::string NamesPath;

std::string DataDirectory() { return ProgramDirectory + "data/"; }

std::string SeasonFilePath(const std::string& name) { return DataDirectory() + name + ".vlm"; }

}  // namespace vlm
