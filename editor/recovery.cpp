// Recovery file (little-endian), replaced whole:
//   0..7    "VLMRECOV"
//   8..9    T, the length of the season's name in the title (0: the built-in season)
//  10..11   S, the length of the name the Save dialog proposes
//  12..     the T bytes of the title's name, the S bytes of the proposed name,
//           then the season's 2,920-byte image, as a season file holds it
#include "editor/recovery.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "editor/alert.h"
#include "editor/buttons.h"
#include "editor/season_file_list.h"
#include "editor/session.h"
#include "editor/team_view.h"
#include "platform/dos/console.h"
#include "platform/dos/file_names.h"
#include "platform/dos/files.h"
#include "platform/dos/input_file.h"
#include "platform/dos/io_error.h"
#include "platform/dos/places.h"
#include "platform/dos/replacement_file.h"
#include "platform/pc/clock.h"
#include "season/season.h"
#include "tables/little_endian.h"

namespace vlm {

namespace {

constexpr char Magic[8] = {'V', 'L', 'M', 'R', 'E', 'C', 'O', 'V'};
constexpr std::size_t HeaderBytes = 12;
constexpr std::size_t LargestName = 4096;
// Replaced at most once a second, however fast the changes come.
constexpr std::uint64_t LeastInterval = 1000;

struct Recovery {
  std::string path;                 // this process's file; empty: none is kept
  std::vector<std::string> left;    // those of editors that ended without saving
  std::vector<std::uint8_t> kept;   // what the file holds now; empty: no file
  std::optional<std::uint64_t> at;  // when it was last replaced
  bool failed = false;              // a write failed: said once, not tried again
};

Recovery& TheRecovery() {
  static Recovery recovery;
  return recovery;
}

struct Recovered {
  std::string title;
  std::string save_name;
  SeasonImage image{};
};

std::vector<std::uint8_t> RecoveryBytes(const std::string& title, const std::string& save_name) {
  Season packed = TheSeason;
  PackSeason(packed);
  const SeasonImage image = MakeSeasonImage(packed);
  std::vector<std::uint8_t> bytes(HeaderBytes + title.size() + save_name.size() + image.size());
  std::uint8_t* at = bytes.data();
  at = std::copy(std::begin(Magic), std::end(Magic), at);
  StoreLe16(static_cast<std::uint16_t>(title.size()), at);
  StoreLe16(static_cast<std::uint16_t>(save_name.size()), at + 2);
  at = std::copy(title.begin(), title.end(), at + 4);
  at = std::copy(save_name.begin(), save_name.end(), at);
  std::copy(image.begin(), image.end(), at);
  return bytes;
}

std::optional<Recovered> ParseRecovery(const std::string& content) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(content.data());
  if (content.size() < HeaderBytes || !std::equal(std::begin(Magic), std::end(Magic), bytes)) return std::nullopt;
  const std::size_t title = LoadLe16(bytes + 8), save_name = LoadLe16(bytes + 10);
  if (content.size() != HeaderBytes + title + save_name + SeasonImageBytes) return std::nullopt;
  Recovered recovered;
  recovered.title = content.substr(HeaderBytes, title);
  recovered.save_name = content.substr(HeaderBytes + title, save_name);
  std::copy_n(bytes + HeaderBytes + title + save_name, SeasonImageBytes, recovered.image.begin());
  return recovered;
}

// A file that cannot be removed is left for a later start to offer or remove.
void Drop(const std::string& path) {
  try {
    platform::RemoveFile(path);
  } catch (const platform::IoFailure&) {
  }
}

void Replace(Recovery& r, const std::vector<std::uint8_t>& bytes) {
  std::string error;
  if (!platform::MakeDirectories(platform::FolderPrefixOf(r.path), &error)) {
    platform::ConsoleWriteLine("velmarin: the unsaved changes cannot be kept against a crash: " + error);
    r.failed = true;
    return;
  }
  try {
    platform::ReplacementFile file = platform::ReplacementFile::CreateOrFail(r.path);
    file.Write(bytes);
    file.Commit();
    r.kept = bytes;
  } catch (const platform::IoFailure& failure) {
    platform::ConsoleWriteLine(std::string("velmarin: the unsaved changes cannot be kept against a crash: ") +
                               failure.what());
    r.failed = true;
  }
}

}  // namespace

void StartRecovery(const std::string& path, const std::vector<std::string>& left) {
  Recovery& r = TheRecovery();
  r = Recovery{};
  r.path = path;
  r.left = left;
}

void KeepRecoveryFile() {
  Recovery& r = TheRecovery();
  if (r.path.empty() || r.failed) return;
  if (!SeasonUnsaved()) {
    if (!r.kept.empty()) Drop(r.path);
    r.kept.clear();
    return;
  }
  // Within a second of the last replacement nothing is looked at: the file
  // is made again at most once a second.
  const std::uint64_t now = platform::NowMs();
  if (r.at && now - *r.at < LeastInterval) return;
  const std::string title = SeasonName(), save_name = ProposedSaveName();
  if (title.size() > LargestName || save_name.size() > LargestName) return;
  const std::vector<std::uint8_t> bytes = RecoveryBytes(title, save_name);
  if (bytes == r.kept) return;
  r.at = now;
  Replace(r, bytes);
}

void EndRecovery() {
  Recovery& r = TheRecovery();
  if (!r.path.empty() && !r.kept.empty()) Drop(r.path);
  r = Recovery{};
}

void OfferRecoveredSeasons() {
  Recovery& r = TheRecovery();
  if (r.left.empty()) return;
  const std::vector<std::string> left = std::move(r.left);
  r.left.clear();
  for (const std::string& path : left) {
    std::string content, error;
    if (platform::ReadInputFile(path, HeaderBytes + 2 * LargestName + SeasonImageBytes, content, error,
                                platform::Pipes::Refused) != platform::InputRead::Whole) {
      continue;
    }
    const std::optional<Recovered> recovered = ParseRecovery(content);
    // A file that is not one (cut short by the crash itself) holds nothing
    // to bring back.
    if (!recovered) {
      Drop(path);
      continue;
    }
    const std::string name = recovered->title.empty() ? std::string("1994 (built-in)") : recovered->title;
    const bool yes = AskAlert("Velmarind ended without saving:", "bring back the unsaved changes",
                              "to " + ShortenedInMiddle(name, 200) + "?");
    WaitForNoButtons();
    if (!yes) {
      Drop(path);
      continue;
    }
    Season season = TheSeason;
    LoadSeasonImage(season, recovered->image);
    TheSeason = season;
    SeasonFromElsewhere(recovered->title, recovered->save_name);
    RestartHistory();
    // This editor keeps the season now, under its own file, before the old one goes.
    KeepRecoveryFile();
    Drop(path);
    break;
  }
  RedrawPaletteAndTeam();
}

}  // namespace vlm
