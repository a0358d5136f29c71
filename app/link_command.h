// --link SEASON [--page URL]: the season's link on standard output.
#pragma once

#include <string>

#include "app/long_options.h"

namespace vlm {

int LinkCommand(const LongOptions& options);

// The name a season's code carries, from how the season was named: none for
// the built-in season or standard input, a link's own, else the season name or
// the file's name without its folder and its .vlm, .toml or .json.
std::string CodeNameOf(const std::string& argument);

}  // namespace vlm
