// Colour files, 20 bytes each:
//   .car  0 "QXCA"  4..19 car slots 7, 7, 3, 7, 4, 6, 15, 5, 5, 1, 13, 14, 12, 2, 8, 11
//   .hel  0 "QXHL"  4..19 helmet slots 0..15
#include "app/colour_export.h"

#include <algorithm>
#include <charconv>

#include "app/command_errors.h"
#include "platform/dos/console.h"
#include "platform/dos/replacement_file.h"
#include "platform/os/os_paths.h"
#include "season/paths.h"
#include "season/season_file.h"

namespace vlm {

namespace {

constexpr std::array<std::uint8_t, 16> kCarFileSlots = {7, 7, 3, 7, 4, 6, 15, 5, 5, 1, 13, 14, 12, 2, 8, 11};

// Writes one file and reports it; false when it could not be written. The
// file is replaced through a temporary file, so a failed write leaves the
// old one whole instead of a part-written file.
bool WriteColourFile(const std::string& path, const ColourFile& bytes) {
  bool written = false;
  try {
    if (auto file = platform::ReplacementFile::Create(path)) {
      file->Write(bytes);
      file->Commit();
      written = true;
    }
  } catch (const platform::IoFailure&) {
    written = false;
  }
  // The name comes from the season file: no control bytes onto a terminal.
  if (!written) {
    ReportError("Can't write " + platform::ForConsole(path));
    return false;
  }
  platform::ConsoleWriteLine(platform::ForConsole(path) + " created.");
  return true;
}

}  // namespace

ColourFile CarColourFile(const TeamEntry& team) {
  ColourFile file{'Q', 'X', 'C', 'A'};
  for (std::size_t k = 0; k < kCarFileSlots.size(); ++k) file[4 + k] = team.CarColours[kCarFileSlots[k]];
  return file;
}

ColourFile HelmetColourFile(const DriverEntry& driver) {
  ColourFile file{'Q', 'X', 'H', 'L'};
  std::copy(driver.HelmetColours.begin(), driver.HelmetColours.end(), file.begin() + 4);
  return file;
}

std::string ExportBaseName(const std::string& name) {
  const auto blank = name.find(' ');
  std::string base = blank == std::string::npos ? name : name.substr(blank + 1);
  base = base.substr(0, 8);
  // A name from a shared season file must not lead outside the data directory.
  std::replace_if(
      base.begin(), base.end(), [](char c) { return c == '/' || c == '\\' || c == ':'; }, '_');
  return platform::os::UsableFileBase(base);
}

std::optional<long> ParseTeamNumber(const std::string& text) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  long value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (first == last || error != std::errc() || end != last) return std::nullopt;
  return value;
}

int ExportColours(const std::vector<std::string>& args) {
  if (!TakeSeasonPath(args, 2)) return 1;
  // The season is only read: a read-only one is read.
  if (!SeasonFileReadable(SeasonPath)) return ReportError(SeasonPath + " not found.");
  if (!IsValidSeasonFile(SeasonPath)) return ReportError(SeasonPath + " is no valid *.VLM file.");
  const auto number = ParseTeamNumber(Argument(args, 3));
  if (!number || *number < 1 || *number > RealTeams) return ReportError("n must be a value between 1 and 18.");
  ReadSeasonFile(TheSeason, SeasonPath);

  const TeamEntry& team = TheSeason.Teams[static_cast<std::size_t>(*number)];
  bool all_written =
      WriteColourFile(DataDirectory() + ExportBaseName(FieldToText(team.TeamName)) + ".car", CarColourFile(team));
  for (const std::uint8_t car : {team.FirstCar, team.SecondCar}) {
    // A car that is off (0, or a number past the driver table) has no driver,
    // so there is no helmet to export for it.
    if (!SeatsADriver(car)) continue;
    const DriverEntry& driver = TheSeason.DriverOfCar(car);
    all_written &= WriteColourFile(DataDirectory() + ExportBaseName(FieldToText(driver.DriverName)) + ".hel",
                                   HelmetColourFile(driver));
  }
  return all_written ? 0 : 1;
}

}  // namespace vlm
