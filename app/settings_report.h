// The /s command: the options and the team and driver list of a season file,
// on standard output, each line ending in CR LF.
#pragma once

#include <string>
#include <vector>

#include "season/season.h"

namespace vlm {

// The report of a loaded season, as written to standard output. For a
// terminal, control bytes in the names are shown as '?'.
std::string SettingsReport(Season& season, const std::string& season_path, bool for_terminal = false);

// "velmarin /s vlm": returns the exit code (1 after a reported error).
int ShowSettings(const std::vector<std::string>& args);

}  // namespace vlm
