// --link SEASON [--page URL]: the season's link on standard output.
#pragma once

#include <string>

#include "app/long_options.h"

namespace vlm {

int LinkCommand(const LongOptions& options);

}  // namespace vlm
