// --find-games: the player's games found through the DOS emulators'
// configuration files and in the usual folders, one line a game.
#pragma once

#include "app/long_options.h"

namespace vlm {

int FindGamesCommand(const LongOptions& options);

}  // namespace vlm
