// --sheet NAME FILE.png [--scale N]: every team of a season on one picture.
#pragma once

#include "app/long_options.h"

namespace vlm {

int SheetCommand(const LongOptions& options);

}  // namespace vlm
