// The /e command: a team's car colours and its drivers' helmet colours as
// .car and .hel files of 20 bytes in the data directory.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "season/season.h"

namespace vlm {

using ColourFile = std::array<std::uint8_t, 20>;

// "QXCA" and 16 car colour slots in the order the game wants them.
ColourFile CarColourFile(const TeamEntry& team);
// "QXHL" and helmet slots 0..15.
ColourFile HelmetColourFile(const DriverEntry& driver);

// The part of a name after its first blank (all of it without a blank), cut
// to 8 characters, with '/', '\' and ':' made '_'; on Windows also the
// characters it forbids in names, and a device name (CON, NUL ...) gets a '_'.
std::string ExportBaseName(const std::string& name);

// A whole decimal number, or nothing.
std::optional<long> ParseTeamNumber(const std::string& text);

// "velmarin /e vlm n": returns the exit code (1 after a reported error).
int ExportColours(const std::vector<std::string>& args);

}  // namespace vlm
