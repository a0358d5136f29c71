// The one way into a game's two files: a season written into game.exe and
// its names file, or the kept originals put back, each as a transaction of
// the game's state folder (the folder of its originals):
// - one writer at a time: the state folder's lock is held from the checks to
//   the end, a second writer waits up to 5 s and is then refused;
// - an interrupted write found in the state folder is undone first;
// - the kept originals are checked against their recorded size and SHA-256,
//   and kept before the first write;
// - both new files are made whole, a journal of the write is written, both
//   are renamed into place, their folder flushed, the journal removed: after
//   a failure or a crash the pair is both old or both new.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/dos/file_lock.h"
#include "platform/dos/io_error.h"
#include "season/season.h"
#include "season/write_history.h"
#include "tables/game_layouts.h"

namespace vlm {

// The game's two files, as found once.
struct GameFiles {
  std::string exe;    // game.exe as the user named it (for messages)
  std::string names;  // the names file as the user named it
  GameLayoutOffsets layout;
};

// The game's state folder held by this program: its lock taken (waiting up
// to 5 s) and an interrupted write undone.
struct GameHold {
  bool busy = false;   // another program holds the lock: nothing may be written
  std::string undone;  // the one line that says an interrupted write was undone, or empty
  std::string folder;  // the state folder, empty where the system has no per-user data folder
  std::optional<platform::FileLock> lock;
};

inline constexpr int GameLockWaitMilliseconds = 5000;

// Holds the state folder of `exe`. With `make_folder` false, a game that has
// no state folder yet is held without a lock (a read changes nothing).
// IoFailure when the folder or its lock cannot be made, or an interrupted
// write cannot be undone.
GameHold HoldGame(const std::string& exe, bool make_folder = true, int wait_milliseconds = GameLockWaitMilliseconds);

// "Another program is writing into GAME; nothing was written."
std::string BusyLine(const std::string& exe);

enum class GameWriteResult {
  Done,
  Busy,              // another writer holds the game
  Damaged,           // a kept original is damaged (`damaged` says which)
  NothingKept,       // a restore without kept originals
  NoSuchWrite,       // a restore of a write the history does not hold
  RebuiltOtherwise,  // write N rebuilt differs from what it wrote: nothing written
  NamesUnopenable,   // the new names file cannot be made: nothing written
  Failed,            // `failure` says what failed, `files_now` what each file is now
};

struct GameWriteOutcome {
  GameWriteResult result = GameWriteResult::Done;
  std::vector<std::string> notes;  // said before the outcome: an interrupted write undone, originals recorded
  std::string damaged;             // which kept original is damaged and how, in a sentence
  std::string damaged_file;        // that kept file
  bool kept_game = false;          // a write: the game's original was kept now
  bool names_done = false;         // a restore: the names file was put back too
  std::optional<platform::IoFailure> failure;
  std::string files_now;  // after a failure: what each file is now, in one sentence
};

struct WriteChoices {
  bool keep_damaged_originals = false;  // write although a kept original is damaged
};

// The season (named `season_name` in the history) into the game as /m writes
// its saved file; the write is recorded in the game's history.
GameWriteOutcome WriteSeasonIntoGame(const Season& season, const std::string& season_name, const GameFiles& files,
                                     const WriteChoices& choices = {});

// The kept originals back in place of both files (`write` 0), or the files
// of write N of the history, rebuilt from the kept originals and its season
// and checked against the digests it recorded.
GameWriteOutcome RestoreGameWrite(const GameFiles& files, int write = 0);

// What the game holds now, by the SHA-256 of its game.exe: its originals
// (0), a write of the history (its number), or neither (-1).
struct GameHistoryNow {
  bool kept = false;  // there are kept originals
  std::string originals_kept_at;
  std::vector<HistoryEntry> writes;
  int holds = -1;
};
// Nothing kept (and no history) where the game has no state folder. IoFailure when a file cannot be read.
GameHistoryNow HistoryOfGame(const std::string& exe);

// "holds mine, written 3 Jan 14:02", "holds the original", "holds a season
// Velmarind did not write"; empty for a game without originals or history
// (or one that cannot be read).
std::string WhatTheGameHolds(const std::string& exe);

}  // namespace vlm
