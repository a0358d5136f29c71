// What the Game panel's Write, Read and Restore do, each with its question
// first and its report or error on the panel afterwards.
#pragma once

#include <string>

#include "season/game_finder.h"

namespace vlm {

struct GameTarget {
  FoundGame game;     // as the panel found it
  std::string names;  // the names file's path
};

struct ActionOutcome {
  bool closes = false;      // the work is done: the panel closes
  bool look_again = false;  // the files may have changed: the panel looks at them again
};

// The season in the editor into the game and the names file (the bytes /m
// writes for it saved as a file), after the question; the originals are kept
// first. Nothing is written when anything is wrong.
ActionOutcome WriteToGame(const GameTarget& target);

// A season read from the game and the names file (as /c builds it) becomes
// the editor's season, new and unsaved; asks first when the season in the
// editor has unsaved changes.
ActionOutcome ReadFromGame(const GameTarget& target);

// The kept originals back in place of the game and the names file, after the question.
ActionOutcome RestoreGame(const GameTarget& target);

// An interrupted write into the game undone, with its one line on the panel
// (the panel does this when it opens on a game).
void FinishInterruptedWrite(const FoundGame& game);

}  // namespace vlm
