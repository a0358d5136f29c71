// The game's originals, kept before the editor first writes into a game:
//   originals/                      in the per-user data folder
//     GAMEFOLDER-XXXXXXXXXXXXXXXX/  one folder per game: its folder's name and
//                                   a hash of the real path of its game.exe
//       game.exe                    the game file as it was
//       names/XXXXXXXXXXXXXXXX-NAMES
//                                   each names file written into, as it was,
//                                   under a hash of its own real path
//       source.txt                  one line a kept file: where it came from,
//                                   when it was kept, its size and SHA-256
// A kept file is never replaced: a later write finds it there and keeps
// nothing more. Every copy goes through a temporary file and a rename, so a
// file present in the folder is whole; its recorded size and SHA-256 tell
// whether it is still what was kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vlm {

// The per-user data folder's "originals/" (with a trailing '/'); empty when
// the system names no such folder.
std::string OriginalsFolder();

// The folder that keeps the originals of the game at `game` (with a trailing
// '/'); empty when the game is not there or there is no originals folder.
std::string OriginalsFolderOf(const std::string& game);

// The kept copy of the names file `names` (real path) in `folder`.
std::string KeptNamesPath(const std::string& folder, const std::string& names);

// One line of source.txt: "game.exe from /games/f1/GAME.EXE, kept
// 2024-05-01 12:00:00 UTC, 211100 bytes, sha256 HEX". Lines written before
// sizes and digests were recorded end after the time (size -1).
struct KeptRecord {
  std::string kept;    // relative to the folder
  std::string source;  // the real path it was copied from
  std::string when;
  std::int64_t size = -1;
  std::string sha256;
};
std::vector<KeptRecord> ReadKeptRecords(const std::string& folder);

// What the kept originals of a game and a names file are.
struct OriginalsCheck {
  std::vector<std::string> notes;  // said once: originals kept before now recorded as they are
  std::string damaged;             // the first damaged kept file, in a sentence; empty when none
  std::string damaged_file;        // that file
  std::string kept_game;           // the kept game.exe, empty when none is kept
  std::string kept_names;          // the kept names file, empty when none is kept
  std::string game_sha256, names_sha256;
};

// Checks the kept game.exe (of the game at `game_real`) and the kept copy of
// `names` (a real path) in
// `folder` against their recorded size and SHA-256. Originals kept before
// these were recorded get their record now (a kept game.exe must still be a
// game of a known variant, a kept names file 1,484 bytes), and a names file
// kept under its base name alone moves to its real path's name. IoFailure
// when a file cannot be read or the record cannot be written.
OriginalsCheck CheckOriginals(const std::string& folder, const std::string& game_real, const std::string& names);

struct KeptOriginals {
  std::string folder;  // the game's folder under originals/
  bool game = false;   // game.exe was copied now
  bool names = false;  // the names file was copied now
};

// Copies `game` and the names file `names` into their folder unless they are
// kept already (a names file that is not there has no original to keep),
// each with its size and SHA-256 recorded. IoFailure when a copy fails
// (nothing is then written into the game).
KeptOriginals KeepOriginals(const std::string& game, const std::string& names);

// `from` whole into `to` through a temporary file beside `to` and a rename.
void CopyWholeFile(const std::string& from, const std::string& to);

// What is kept of `game` and the names file `names` (folder, game, names),
// copying nothing. Never throws.
KeptOriginals KeptOriginalsOf(const std::string& game, const std::string& names);

// Makes `folder` (with a trailing '/') and the folders above it; IoFailure when it cannot.
void MakeStateFolder(const std::string& folder);

// The real path of an existing file (case found, links followed); empty when it is not there.
std::string RealPathOf(const std::string& path);

}  // namespace vlm
