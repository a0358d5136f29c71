// --write SEASON GAME NAMES [--keep-damaged-originals]: the Game panel's Write
// from the command line.
#pragma once

#include "app/long_options.h"

namespace vlm {

int WriteCommand(const LongOptions& options);

}  // namespace vlm
