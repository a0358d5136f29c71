// Finding the game a user names: a game.exe, its folder (searched for
// GAME.EXE whatever its case), or the game's name without ".exe" as /m takes
// it, a leading "~/" standing for the home folder; what the file is (its variant, or why it is no game); and the names
// files beside it (every file of exactly 1,484 bytes).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vlm {

struct FoundGame {
  std::string exe;           // the game file; empty when none was found
  std::int16_t variant = 0;  // 1..3 when recognised
  std::int64_t size = 0;     // its size when it was looked at
  bool writable = false;     // it opens for reading and writing
  std::string problem;       // empty when the game can be written; else the whole message
                             // (a recognised game that is read-only can still be read)
  std::string shown;         // the problem said short, beside the path it is about (a panel's line)
  bool Recognised() const { return variant != 0; }
};

// Looks at what `typed` names. Never throws: every problem (nothing there,
// two game.exe that differ only in case, a read-only file, no known version
// text, a failed read) is a message in `problem`. A read-only game is still
// recognised, for a read.
FoundGame FindGame(const std::string& typed);

// "Version 1.05, variant 2" for a recognised game.
std::string DescribeGame(const FoundGame& game);

// Whether the game is still what `found` says (same size, same variant,
// still writable): false when it changed or went away in the meantime.
bool GameUnchanged(const FoundGame& found);

// The names of the files of exactly 1,484 bytes in the folder of `exe`, in
// the order the folder gives them.
std::vector<std::string> NamesFilesBeside(const std::string& exe);

// The names file a chosen or typed name stands for: a name without a folder
// lies in the folder of `exe`; a path stays as it is.
std::string NamesPathFor(const std::string& exe, const std::string& chosen);

// What is wrong with the names file at `path` for a write or a read, in the
// commands' words ("NAMES not found.", "NAMES is no valid names file."); empty
// when nothing. Only a write refuses a read-only names file.
enum class NamesUse { Read, Write };
std::string NamesFileProblem(const std::string& path, NamesUse use);

}  // namespace vlm
