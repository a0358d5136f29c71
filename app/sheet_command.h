// --sheet SEASON FILE.png [--scale N]: every team of a season on one picture;
// --palette SEASON FILE.png: the 256 colours it paints with, numbered.
#pragma once

#include "app/long_options.h"

namespace vlm {

int SheetCommand(const LongOptions& options);
int PaletteCommand(const LongOptions& options);

}  // namespace vlm
