// --restore GAME NAMES: the originals the editor kept put back.
#pragma once

#include "app/long_options.h"

namespace vlm {

int RestoreCommand(const LongOptions& options);

}  // namespace vlm
