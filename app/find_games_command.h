// --find-games: the player's games found through the DOS emulators'
// configuration files and in the usual folders, one line a game.
#pragma once

#include "app/long_options.h"
#include "season/game_search.h"

namespace vlm {

// The places of this user's games: below $HOME (%USERPROFILE%) and
// %LOCALAPPDATA%; what --find-games and the Game panel's Find walk.
GamePlaces ThisUsersGamePlaces();

int FindGamesCommand(const LongOptions& options);

}  // namespace vlm
