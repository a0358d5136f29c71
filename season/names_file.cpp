/*
 * Turns a season's names into the fixed-size names file image and reads such a file back into
 * plain arrays. Writing goes from MakeNamesFileImage, which lays out names and checksums in
 * memory, through FillNamesFile to WriteNamesFile, which commits the replacement file that
 * CreateNamesFile opened. Reading fetches the names area alone and hands it to NamesFromImage.
 */
#include "season/names_file.h"

#include <algorithm>
#include <utility>

#include "platform/dos/files.h"
#include "tables/little_endian.h"

namespace vlm {

namespace {

// Exchanging twice restores the old order. A PlayerTeam of 0 or above TeamRecords changes nothing,
// which keeps the index inside the team array.
void SwapPlayerTeamFirst(Season& season) {
  const std::size_t p = season.PlayerTeam;
  if (p != 1 && p >= 1 && p <= TeamRecords) std::swap(season.Teams[1], season.Teams[p]);
}

}  // namespace

std::uint16_t NamesSumChecksum(std::span<const std::uint8_t> bytes) {
  std::uint16_t sum = 0;
  for (const std::uint8_t b : bytes) sum = static_cast<std::uint16_t>(sum + b);
  return sum;
}

std::uint16_t NamesRotatingChecksum(std::span<const std::uint8_t> bytes) {
  std::uint16_t c = 0;
  for (const std::uint8_t b : bytes) {
    // The three bits pushed out at the top come back at the bottom: 0x2001 becomes 0x0009. Unlike
    // the plain sum, the result therefore depends on the order of the bytes.
    c = static_cast<std::uint16_t>((c << 3) | (c >> 13));
    c = static_cast<std::uint16_t>(c + b);
  }
  return c;
}

bool IsValidNamesFile(const std::string& path) {
  return platform::FileSizeOf(path) == static_cast<std::int64_t>(NamesFileBytes);
}

NamesFileContents NamesFromImage(std::span<const std::uint8_t> bytes) {
  NamesFileContents names;
  // One iterator runs on through the three loops, so their order is the file's layout and must not
  // change.
  auto at = bytes.begin();
  for (int g = 1; g <= NamesFileDrivers; ++g) {
    std::copy_n(at, 24, names.DriverNames[static_cast<std::size_t>(g)].begin());
    at += 24;
  }
  for (int t = 1; t <= TeamRecords; ++t) {
    std::copy_n(at, 13, names.TeamNames[static_cast<std::size_t>(t)].begin());
    at += 13;
  }
  for (int t = 1; t <= TeamRecords; ++t) {
    std::copy_n(at, 13, names.EngineNames[static_cast<std::size_t>(t)].begin());
    at += 13;
  }
  return names;
}

NamesFileContents ReadNamesFile(const std::string& path) {
  const auto bytes = platform::ReadFileRange(path, 0, NamesAreaBytes);
  if (bytes.size() < NamesAreaBytes) {
    // The file shrank after it was found valid: reading past its end is a read error.
    throw platform::IoFailure(platform::DosError::DiskRead, "reading", path);
  }
  return NamesFromImage(bytes);
}

std::array<std::uint8_t, NamesFileBytes> MakeNamesFileImage(const Season& season) {
  Season ordered = season;
  SwapPlayerTeamFirst(ordered);
  std::array<std::uint8_t, NamesFileBytes> image{};
  auto at = image.begin();
  for (int d = 1; d <= NamesFileDrivers; ++d)
    at = std::copy_n(ordered.Drivers[static_cast<std::size_t>(d)].DriverName.begin(), 24, at);
  for (int t = 1; t <= TeamRecords; ++t)
    at = std::copy_n(ordered.Teams[static_cast<std::size_t>(t)].TeamName.begin(), 13, at);
  for (int t = 1; t <= TeamRecords; ++t)
    at = std::copy_n(ordered.Teams[static_cast<std::size_t>(t)].EngineName.begin(), 13, at);
  const std::span<const std::uint8_t> area(image.data(), NamesAreaBytes);
  StoreLe16(NamesSumChecksum(area), image.data() + NamesAreaBytes);
  StoreLe16(NamesRotatingChecksum(area), image.data() + NamesAreaBytes + 2);
  return image;
}

std::optional<platform::ReplacementFile> CreateNamesFile(const std::string& path, std::string* unwritable_folder) {
  if (path.empty()) return std::nullopt;
  // The old file is not emptied here: the new content goes to a temporary file
  // beside it, so a failure later on leaves the old names file as it was.
  return platform::ReplacementFile::Create(path, nullptr, unwritable_folder);
}

void FillNamesFile(platform::ReplacementFile& file, Season& season) {
  // The image is made before the season's own teams are exchanged: MakeNamesFileImage exchanges
  // them in its copy, so a season already exchanged would come out in its old order.
  const auto image = MakeNamesFileImage(season);
  SwapPlayerTeamFirst(season);
  file.Write(image);
}

void WriteNamesFile(platform::ReplacementFile& file, Season& season) {
  FillNamesFile(file, season);
  file.Commit();
}

}  // namespace vlm
