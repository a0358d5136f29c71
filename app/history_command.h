// --history GAME: the writes into a game that its history keeps, one a line.
#pragma once

#include "app/long_options.h"

namespace vlm {

int HistoryCommand(const LongOptions& options);

}  // namespace vlm
