// `velmarin --help` (also -h): the conventional help on standard output, with
// the data folder in use and why, and where the settings file is.
#pragma once

#include <string>

#include "season/paths.h"

namespace vlm {

// Which system's folders and variables the help names: Windows has its own
// words for them (%APPDATA%, backslashes), and none of the XDG ones.
enum class HelpWords { Unix, Windows };
HelpWords ThisSystemsWords();

// The whole help text.
std::string HelpText(const DataFolderChoice& data, const std::string& settings_file,
                     HelpWords words = ThisSystemsWords());

// Writes HelpText to standard output.
void ShowHelp(const DataFolderChoice& data, const std::string& settings_file);

}  // namespace vlm
