// The game's originals, kept before the editor first writes into a game:
//   originals/                      in the per-user data folder
//     GAMEFOLDER-XXXXXXXXXXXXXXXX/  one folder per game: its folder's name and
//                                   a hash of the real path of its game.exe
//       game.exe                    the game file as it was
//       names/NAMES                 each names file written into, as it was
//       source.txt                  where each came from, and when it was kept
// A kept file is never replaced: a later write finds it there and keeps
// nothing more. Every copy goes through a temporary file and a rename, so a
// file present in the folder is whole.
#pragma once

#include <string>

namespace vlm {

// The per-user data folder's "originals/" (with a trailing '/'); empty when
// the system names no such folder.
std::string OriginalsFolder();

// The folder that keeps the originals of the game at `game` (with a trailing
// '/'); empty when the game is not there or there is no originals folder.
std::string OriginalsFolderOf(const std::string& game);

struct KeptOriginals {
  std::string folder;  // the game's folder under originals/
  bool game = false;   // game.exe was copied now
  bool names = false;  // the names file was copied now
};

// Copies `game` and the names file `names` into their folder unless they are
// kept already (a names file that is not there has no original to keep).
// IoFailure when a copy fails (nothing is then written into the game).
KeptOriginals KeepOriginals(const std::string& game, const std::string& names);

// What is kept of `game` and the names file `names` (folder, game, names),
// copying nothing. Never throws.
KeptOriginals KeptOriginalsOf(const std::string& game, const std::string& names);

struct RestoredOriginals {
  std::string folder;
  bool game = false;   // an original of the game was there and is back
  bool names = false;  // an original of the names file was there and is back
};

// Puts the kept game.exe and names file back in place of `game` and `names`,
// each through a temporary file and a rename. IoFailure when one fails.
RestoredOriginals RestoreOriginals(const std::string& game, const std::string& names);

}  // namespace vlm
