// Season file, exactly 2,920 bytes, no header:
//   record i (1..20) at 146 x (i - 1): team i (62), driver 2i-1 (42), driver 2i (42)
//   2686  players' horsepower  (team 19 Horsepower, int16 LE)
//   2688  driving-aid bits     (team 19 FirstCar)
//   2832  computer cars' grip  (team 20 Horsepower, int16 LE)
//   2902  custom colours 1..5  (driver 40 bytes 24..38, red, green, blue each)
#include "season/season_file.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/dos/files.h"
#include "platform/dos/replacement_file.h"

namespace vlm {

bool SeasonFileExists(const std::string& path) { return platform::OpensForReadWrite(path); }

bool SeasonFileReadable(const std::string& path) { return platform::OpensForReading(path); }

bool IsValidSeasonFile(const std::string& path) {
  return platform::FileSizeOf(path) == static_cast<std::int64_t>(SeasonImageBytes);
}

namespace {

void LoadSeasonBytes(Season& season, const std::vector<std::uint8_t>& bytes, const std::string& path) {
  // The file shrank since it was tested: a read past its end, as DOS reports it.
  if (bytes.size() != SeasonImageBytes) throw platform::IoFailure(platform::DosError::DiskRead, "reading", path);
  SeasonImage image{};
  std::copy(bytes.begin(), bytes.end(), image.begin());
  LoadSeasonImage(season, image);
}

}  // namespace

void ReadSeasonFile(Season& season, const std::string& path) {
  LoadSeasonBytes(season, platform::ReadFileRange(path, 0, SeasonImageBytes), path);
}

SeasonFileRead ReadSeasonFileIfValid(Season& season, const std::string& path) {
  const auto file = platform::ReadFileStart(path, SeasonImageBytes);
  if (!file) return SeasonFileRead::Missing;
  if (file->size != static_cast<std::int64_t>(SeasonImageBytes)) return SeasonFileRead::Invalid;
  LoadSeasonBytes(season, file->bytes, path);
  return SeasonFileRead::Read;
}

void WriteSeasonFile(Season& season, const std::string& path) {
  PackSeason(season);
  const SeasonImage image = MakeSeasonImage(season);
  // Written to a temporary file and renamed, so a failed write never leaves a
  // half-written season behind.
  platform::ReplaceWholeFile(path, image);
}

}  // namespace vlm
