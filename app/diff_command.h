// --diff A B: two seasons compared field by field, with diff's exit codes.
#pragma once

#include "app/long_options.h"

namespace vlm {

int DiffCommand(const LongOptions& options);

}  // namespace vlm
