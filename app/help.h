// `velmarin --help` (also -h): the conventional help on standard output, with
// the data folder in use and why, and where the settings file is.
#pragma once

#include <string>

#include "season/paths.h"

namespace vlm {

// The whole help text.
std::string HelpText(const DataFolderChoice& data, const std::string& settings_file);

// Writes HelpText to standard output.
void ShowHelp(const DataFolderChoice& data, const std::string& settings_file);

}  // namespace vlm
