// The game's names file: exactly 1,484 bytes, no header.
//      0  960  40 driver names, 24 bytes each; game driver g at 24 * (g - 1)
//    960  260  20 team names, 13 bytes each; team t at 960 + 13 * (t - 1)
//   1220  260  20 engine names, 13 bytes each; team t at 1220 + 13 * (t - 1)
//   1480    2  sum checksum of bytes 0..1479, low byte first
//   1482    2  rotating checksum of bytes 0..1479, low byte first
// Each name field is copied byte for byte, the bytes after its zero included.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/dos/replacement_file.h"
#include "season/season.h"

namespace vlm {

inline constexpr std::size_t NamesFileBytes = 1484;
inline constexpr std::size_t NamesAreaBytes = 1480;  // the part the checksums cover
inline constexpr std::size_t NamesTeamNamesAt = 960;
inline constexpr std::size_t NamesEngineNamesAt = 1220;
inline constexpr int NamesFileDrivers = 40;

struct NamesFileContents {
  std::array<std::array<std::uint8_t, 24>, NamesFileDrivers + 1> DriverNames{};  // 1..40; [0] unused
  std::array<std::array<std::uint8_t, 13>, TeamRecords + 1> TeamNames{};         // 1..20; [0] unused
  std::array<std::array<std::uint8_t, 13>, TeamRecords + 1> EngineNames{};       // 1..20; [0] unused
};

// The sum of the bytes, modulo 65536.
std::uint16_t NamesSumChecksum(std::span<const std::uint8_t> bytes);
// For each byte: rotate the 16-bit value left by 3, then add the byte.
std::uint16_t NamesRotatingChecksum(std::span<const std::uint8_t> bytes);

// True when the file is exactly 1,484 bytes; the checksums are not looked at.
// The file must exist and open for reading and writing.
bool IsValidNamesFile(const std::string& path);

// Reads the 40 driver names and the 20 team and engine names; the checksums
// are not read.
NamesFileContents ReadNamesFile(const std::string& path);
NamesFileContents NamesFromImage(std::span<const std::uint8_t> bytes);  // at least 1,480 bytes

// The whole file for a season: driver names of Drivers 1..40, then the team
// and engine names of Teams 1..20, then both checksums. The player team's
// names stand first (Teams 1 and PlayerTeam exchanged), as in the game.
std::array<std::uint8_t, NamesFileBytes> MakeNamesFileImage(const Season& season);

// The new names file, written beside the old one and put in its place by
// WriteNamesFile. Nothing when it cannot be created (for example a missing
// directory, or an empty name, which names no file); an existing file is left
// as it is until WriteNamesFile has written the whole new one. When the
// folder itself refused the new file, *unwritable_folder names it.
std::optional<platform::ReplacementFile> CreateNamesFile(const std::string& path,
                                                         std::string* unwritable_folder = nullptr);

// Writes the season's names and both checksums into the file opened by
// CreateNamesFile and puts it in place. Leaves Teams 1 and PlayerTeam exchanged,
// as the command ends right afterwards.
void WriteNamesFile(platform::ReplacementFile& file, Season& season);
// The same without putting it in place.
void FillNamesFile(platform::ReplacementFile& file, Season& season);

}  // namespace vlm
