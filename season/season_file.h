// Season files: exactly 2,920 bytes, 20 records of 146 bytes (a TeamEntry and
// its two DriverEntry records), no header. Options and custom colours sit in
// records 19 and 20: players' horsepower at 2686, driving aids at 2688,
// computer cars' grip at 2832, custom colours at 2902 (15 bytes).
#pragma once

#include <string>

#include "season/season.h"

namespace vlm {

// Opens for reading and writing (a read-only file counts as missing, as DOS
// has it); a disk error is fatal, never "not found".
bool SeasonFileExists(const std::string& path);
// Opens for reading, for a season that is only read (a read-only file is
// read); a disk error is fatal, never "not found".
bool SeasonFileReadable(const std::string& path);
bool IsValidSeasonFile(const std::string& path);
void ReadSeasonFile(Season& season, const std::string& path);
// The three above with one opening of the file, for reading: Missing where
// SeasonFileReadable would say false, Invalid where IsValidSeasonFile would, else Read.
enum class SeasonFileRead { Missing, Invalid, Read };
SeasonFileRead ReadSeasonFileIfValid(Season& season, const std::string& path);
// PackSeason, then the whole file through a temporary file and a rename, so
// that a failed write never leaves a half-written season.
void WriteSeasonFile(Season& season, const std::string& path);

}  // namespace vlm
