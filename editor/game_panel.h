// The Game panel (Ctrl+G, F3): the game's game.exe and names file chosen
// once, then the season in the editor written into the game, a season read
// from it, or the game's kept original put back.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vlm {

// The game and names file the panel last used; the settings file's
// [game] exe and [game] names, set before the editor starts and read after.
struct GameChoice {
  std::string exe;                  // the game.exe as found (or a folder, as typed)
  std::string names;                // the names file's path
  std::vector<std::string> recent;  // [game] recent: the last games found, latest first
};
GameChoice& RememberedGame();

// The folders the panel's Find walks for games (the program gives the
// user's usual places); unset, Find offers the last games alone.
std::function<std::vector<std::string>()>& FindGamesIn();

// Opens the Game panel in the dialog area on `initial_path` (a game.exe or
// the folder that holds it), with the names file `initial_names` when one is
// given, or on the remembered game when `initial_path` is empty; runs it
// until it is closed and leaves the main screen drawn again. A game or its
// folder dropped onto the window while it is open goes into its path field,
// any other file but a season into its names field. Called from the main
// screen's event loop (Ctrl+G, F3, a game dropped onto the window): what it
// does to the season is one undo step.
void GamePanel(const std::string& initial_path = {}, const std::string& initial_names = {});

}  // namespace vlm
