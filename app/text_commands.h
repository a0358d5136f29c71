// --export NAME [FILE] and --import FILE NAME: a season as text and back.
#pragma once

#include "app/long_options.h"

namespace vlm {

int ExportCommand(const LongOptions& options);
int ImportCommand(const LongOptions& options);

}  // namespace vlm
