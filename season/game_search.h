// The player's games found without a typed path: every recognised game.exe
// in the folders that the DOS emulators' configuration files mount (DOSBox,
// DOSBox Staging, DOSBox-X, in their usual places on Linux, macOS and
// Windows) and in the usual folders (the home, C:\DOSGAMES, C:\GOG Games),
// each walked to a depth of 4, within a time and a number of folders.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "season/game_finder.h"

namespace vlm {

// What a search may take: 2 s and 20,000 folders.
inline constexpr std::uint64_t GameSearchMilliseconds = 2000;
inline constexpr int GameSearchFolders = 20000;
inline constexpr int GameSearchDepth = 4;

struct GamePlaces {
  std::vector<std::string> configurations;  // the emulators' configuration files there are
  std::vector<std::string> folders;         // the folders to walk, mounted ones first
};

// The places of this user: the configuration files that exist in the usual
// folders of each emulator (below `home`, and `local_app_data` on Windows),
// the folders their mount lines name, then `home` itself and the usual
// folders of DOS games that exist.
GamePlaces UsualGamePlaces(const std::string& home, const std::string& local_app_data);

// The folders that the mount lines of a configuration file's text name
// ("mount c ~/dos", "mount D \"games dir\" -t dir"), in order: "~" stands for
// `home`, and a relative folder lies in the folder of `configuration`.
std::vector<std::string> MountedFolders(const std::string& text, const std::string& configuration,
                                        const std::string& home);

struct GameSearch {
  std::vector<FoundGame> games;  // recognised games, each once (by its real path), in the order found
  int folders = 0;               // folders looked into
  bool cut_short = false;        // stopped by `stop` or at GameSearchFolders
};

// Walks `folders` (each to GameSearchDepth, hidden folders left out) for a
// game.exe in any letter case; `stop`, asked before each folder, ends the
// search early (the time is up, Esc was pressed).
GameSearch SearchGames(const std::vector<std::string>& folders, const std::function<bool()>& stop);

}  // namespace vlm
