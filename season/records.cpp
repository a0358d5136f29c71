// Team and driver records as stored in season files and the built-in image.
//
// TeamEntry (62 bytes)            DriverEntry (42 bytes)
//   0..12  TeamName                 0..23  DriverName
//  13..25  EngineName              24..39  HelmetColours
//  26..41  CarColours              40      RatingA
//  42..57  SuitColours             41      RatingB
//  58..59  Horsepower (int16 LE)
//  60      FirstCar
//  61      SecondCar
//
// Season image (2,920 bytes): record i (1..20) at 146 x (i - 1):
//   0..61 team i, 62..103 driver 2i-1, 104..145 driver 2i.
#include <algorithm>

#include "season/season.h"
#include "tables/little_endian.h"
#include "tables/tables.h"

namespace vlm {

namespace {

constexpr std::size_t TeamNameAt = 0;
constexpr std::size_t EngineNameAt = 13;
constexpr std::size_t CarColoursAt = 26;
constexpr std::size_t SuitColoursAt = 42;
constexpr std::size_t HorsepowerAt = 58;
constexpr std::size_t FirstCarAt = 60;
constexpr std::size_t SecondCarAt = 61;

constexpr std::size_t DriverNameAt = 0;
constexpr std::size_t HelmetColoursAt = 24;
constexpr std::size_t RatingAAt = 40;
constexpr std::size_t RatingBAt = 41;

constexpr std::size_t FirstDriverAt = TeamEntryBytes;
constexpr std::size_t SecondDriverAt = TeamEntryBytes + DriverEntryBytes;
// 62 + 42 + 42 = 146: a team and its two drivers fill a record with no gap, so records can be cut
// at multiples of SeasonRecordBytes.
static_assert(SecondDriverAt + DriverEntryBytes == SeasonRecordBytes);

// The byte count N comes from the array's type, so resizing a field in season.h changes what is
// read here, and the offsets above must move with it. Bytes after a text's zero are copied as
// well, so a load followed by a store gives back the same bytes.
template <std::size_t N>
void LoadField(const std::uint8_t* at, std::array<std::uint8_t, N>& field) {
  std::copy(at, at + N, field.begin());
}

// Writes the whole array, not just the text up to its zero; the buffer must have N bytes from `at`
// on.
template <std::size_t N>
void StoreField(const std::array<std::uint8_t, N>& field, std::uint8_t* at) {
  std::copy(field.begin(), field.end(), at);
}

}  // namespace

void LoadTeamEntry(std::span<const std::uint8_t, TeamEntryBytes> bytes, TeamEntry& team) {
  const std::uint8_t* at = bytes.data();
  LoadField(at + TeamNameAt, team.TeamName);
  LoadField(at + EngineNameAt, team.EngineName);
  LoadField(at + CarColoursAt, team.CarColours);
  LoadField(at + SuitColoursAt, team.SuitColours);
  // The cast turns the 16 bits back into a signed value: bytes CC 02 give 716, FF FF give -1.
  team.Horsepower = static_cast<std::int16_t>(LoadLe16(at + HorsepowerAt));
  // Taken as stored, with no range check: in record 19 this byte holds the driving-aid bits, not a
  // car number.
  team.FirstCar = at[FirstCarAt];
  team.SecondCar = at[SecondCarAt];
}

void StoreTeamEntry(const TeamEntry& team, std::span<std::uint8_t, TeamEntryBytes> bytes) {
  std::uint8_t* at = bytes.data();
  StoreField(team.TeamName, at + TeamNameAt);
  StoreField(team.EngineName, at + EngineNameAt);
  StoreField(team.CarColours, at + CarColoursAt);
  StoreField(team.SuitColours, at + SuitColoursAt);
  StoreLe16(static_cast<std::uint16_t>(team.Horsepower), at + HorsepowerAt);
  at[FirstCarAt] = team.FirstCar;
  at[SecondCarAt] = team.SecondCar;
}

void LoadDriverEntry(std::span<const std::uint8_t, DriverEntryBytes> bytes, DriverEntry& driver) {
  const std::uint8_t* at = bytes.data();
  LoadField(at + DriverNameAt, driver.DriverName);
  LoadField(at + HelmetColoursAt, driver.HelmetColours);
  driver.RatingA = at[RatingAAt];
  driver.RatingB = at[RatingBAt];
}

void StoreDriverEntry(const DriverEntry& driver, std::span<std::uint8_t, DriverEntryBytes> bytes) {
  std::uint8_t* at = bytes.data();
  StoreField(driver.DriverName, at + DriverNameAt);
  StoreField(driver.HelmetColours, at + HelmetColoursAt);
  at[RatingAAt] = driver.RatingA;
  at[RatingBAt] = driver.RatingB;
}

// Fills the season in place: Teams[0], the blank Drivers[0] and CurrentTeam keep their values.
void LoadSeasonImage(Season& season, std::span<const std::uint8_t, SeasonImageBytes> image) {
  for (int i = 1; i <= TeamRecords; ++i) {
    // Record 3 starts at 292 and brings drivers 5 and 6; record 20 starts at 2774 and ends at
    // 2920, the image's size.
    const auto record = image.subspan(SeasonRecordBytes * static_cast<std::size_t>(i - 1), SeasonRecordBytes);
    // A subspan with run-time arguments has no fixed extent; the template form gives back the
    // fixed size that the parameter type demands.
    LoadTeamEntry(record.subspan<0, TeamEntryBytes>(), season.Teams[static_cast<std::size_t>(i)]);
    LoadDriverEntry(record.subspan<FirstDriverAt, DriverEntryBytes>(),
                    season.Drivers[static_cast<std::size_t>(2 * i - 1)]);
    LoadDriverEntry(record.subspan<SecondDriverAt, DriverEntryBytes>(),
                    season.Drivers[static_cast<std::size_t>(2 * i)]);
  }
  // Must follow the loop: it reads the options from teams 19 and 20 and the custom colours from
  // driver 40, which arrives with the last record.
  UnpackSeason(season);
}

// The season the program starts with, from the image in tables/built_in_season.cpp.
void LoadBuiltInSeason(Season& season) { LoadSeasonImage(season, BuiltInSeasonImage()); }

// Reads the records alone: options or palette colours changed since the last PackSeason would be
// missing from the image.
SeasonImage MakeSeasonImage(const Season& season) {
  SeasonImage image{};
  for (int i = 1; i <= TeamRecords; ++i) {
    auto record = std::span(image).subspan(SeasonRecordBytes * static_cast<std::size_t>(i - 1), SeasonRecordBytes);
    StoreTeamEntry(season.Teams[static_cast<std::size_t>(i)], record.subspan<0, TeamEntryBytes>());
    StoreDriverEntry(season.Drivers[static_cast<std::size_t>(2 * i - 1)],
                     record.subspan<FirstDriverAt, DriverEntryBytes>());
    StoreDriverEntry(season.Drivers[static_cast<std::size_t>(2 * i)],
                     record.subspan<SecondDriverAt, DriverEntryBytes>());
  }
  return image;
}

}  // namespace vlm
