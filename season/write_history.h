// The history of the writes into a game, in its state folder:
//   history/history.txt   one line a write: its number, the time (seconds
//                         since 1970), the SHA-256 of the game and of the
//                         names file after it, the names file's real path
//                         and the season's name, separated by tabs
//   history/N.vlm         the season that write N wrote (2,920 bytes)
// Nothing else of the game is stored per write: write N's files are rebuilt
// from the kept originals and its season, and checked against its digests.
// The last KeptWrites writes are kept; the originals are never dropped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "season/season.h"

namespace vlm {

inline constexpr int KeptWrites = 50;

struct HistoryEntry {
  int number = 0;
  std::int64_t time = 0;  // seconds since 1970, UTC
  std::string game_sha256, names_sha256;
  std::string names;   // the names file's real path
  std::string season;  // the season's name
};

std::vector<HistoryEntry> ReadHistory(const std::string& folder);

// Records a write of `image` (named `season_name`) into the game whose state
// folder is `folder`, dropping the oldest beyond KeptWrites. IoFailure when
// it cannot be written.
void RecordWrite(const std::string& folder, const SeasonImage& image, const std::string& season_name,
                 const std::string& names, const std::string& game_sha256, const std::string& names_sha256);

// The season write `number` wrote; nothing when it is not kept.
std::optional<SeasonImage> SeasonOfWrite(const std::string& folder, int number);

// "2027-01-03 14:02" in local time, and the panel's "3 Jan 14:02".
std::string WrittenAt(std::int64_t time);
std::string WrittenShort(std::int64_t time);

}  // namespace vlm
