// The season: 20 team records (18 teams, records 19 and 20 carry the options),
// driver records 0..40 (0 is the blank record a car number 0 leads to), the
// car-number table, the player team, the three options and the five custom
// palette colours.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace vlm {

// TeamEntry, 62 bytes as stored in season files:
//   0..12  TeamName     13 bytes, zero-terminated text, bytes after the zero kept
//  13..25  EngineName   13 bytes, same rules
//  26..41  CarColours   16 palette indices, slot 0 first
//  42..57  SuitColours  16 palette indices
//  58..59  Horsepower   signed 16-bit, low byte first
//  60      FirstCar     car number (2i-1) or 0
//  61      SecondCar    car number (2i) or 0
struct TeamEntry {
  std::array<std::uint8_t, 13> TeamName{};
  std::array<std::uint8_t, 13> EngineName{};
  std::array<std::uint8_t, 16> CarColours{};
  std::array<std::uint8_t, 16> SuitColours{};
  std::int16_t Horsepower = 0;
  std::uint8_t FirstCar = 0;
  std::uint8_t SecondCar = 0;
  bool operator==(const TeamEntry&) const = default;
};
inline constexpr std::size_t TeamEntryBytes = 62;
static_assert(sizeof(TeamEntry) == TeamEntryBytes);

// DriverEntry, 42 bytes as stored:
//   0..23  DriverName     24 bytes, zero-terminated text
//  24..39  HelmetColours  16 palette indices
//  40      RatingA        1..40, 0 = not set
//  41      RatingB
struct DriverEntry {
  std::array<std::uint8_t, 24> DriverName{};
  std::array<std::uint8_t, 16> HelmetColours{};
  std::uint8_t RatingA = 0;
  std::uint8_t RatingB = 0;
  bool operator==(const DriverEntry&) const = default;
};
inline constexpr std::size_t DriverEntryBytes = 42;
static_assert(sizeof(DriverEntry) == DriverEntryBytes);

// Field-by-field conversion to and from the stored bytes.
void LoadTeamEntry(std::span<const std::uint8_t, TeamEntryBytes> bytes, TeamEntry& team);
void StoreTeamEntry(const TeamEntry& team, std::span<std::uint8_t, TeamEntryBytes> bytes);
void LoadDriverEntry(std::span<const std::uint8_t, DriverEntryBytes> bytes, DriverEntry& driver);
void StoreDriverEntry(const DriverEntry& driver, std::span<std::uint8_t, DriverEntryBytes> bytes);

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;  // 6-bit DAC values
  bool operator==(const Rgb&) const = default;
};

inline constexpr int TeamRecords = 20;
inline constexpr int RealTeams = 18;
inline constexpr int DriverRecords = 40;
inline constexpr int FirstCustomEntry = 195;  // custom colour c is palette entry 194 + c

// The driver record a car number leads to: 1..40 their own record; 0 and
// numbers above 40 the blank record 0, so a stray byte from a file can never
// index past the driver table.
constexpr std::size_t DriverRecordOf(int car_number) {
  return car_number >= 1 && car_number <= DriverRecords ? static_cast<std::size_t>(car_number) : 0;
}
// Whether a car number seats a driver of its own (a car that is on).
constexpr bool SeatsADriver(int car_number) { return DriverRecordOf(car_number) != 0; }

struct Season {
  std::array<TeamEntry, TeamRecords + 1> Teams{};            // 1..20; [0] unused
  std::array<DriverEntry, DriverRecords + 1> Drivers{};      // 0..40; [0] the blank record
  std::array<std::uint8_t, DriverRecords + 1> CarNumbers{};  // 1..40; [0] unused
  std::int16_t CurrentTeam = 1;
  std::uint8_t PlayerTeam = 1;
  std::int16_t PlayersHorsepower = 716;
  std::int16_t ComputerCarsGrip = 1;
  std::array<std::uint8_t, 7> DrivingAids{};  // 1..6; [0] unused
  std::array<Rgb, 6> LoadedCustomColours{};   // 1..5; [0] unused
  std::array<Rgb, 5> WorkPalette{};           // palette entries 195..199

  bool operator==(const Season&) const = default;

  Rgb& WorkPaletteEntry(int entry) { return WorkPalette.at(static_cast<std::size_t>(entry - FirstCustomEntry)); }
  // The driver record a car number leads to (DriverRecordOf).
  DriverEntry& DriverOfCar(int car_number) { return Drivers[DriverRecordOf(car_number)]; }
  const DriverEntry& DriverOfCar(int car_number) const { return Drivers[DriverRecordOf(car_number)]; }
};

// The program's one season.
extern Season TheSeason;

// A season image: 20 records of 146 bytes (a team, its first and its second
// driver), as in season files and the built-in season.
inline constexpr std::size_t SeasonRecordBytes = 146;
inline constexpr std::size_t SeasonImageBytes = SeasonRecordBytes * TeamRecords;  // 2920
using SeasonImage = std::array<std::uint8_t, SeasonImageBytes>;

// Replaces team records 1..20 and driver records 1..40 from an image, then UnpackSeason.
void LoadSeasonImage(Season& season, std::span<const std::uint8_t, SeasonImageBytes> image);
// Builds the image of records 1..20 (PackSeason is the caller's business).
SeasonImage MakeSeasonImage(const Season& season);

void UnpackSeason(Season& season);
void PackSeason(Season& season);
void LoadBuiltInSeason(Season& season);
void AssignFreshRatings(Season& season, int driver);

std::string FieldToText(std::span<const std::uint8_t> field);
std::string NumberToText(std::int32_t value);
// Stores text into a name field followed by a zero byte; the bytes after the
// zero are left as they were.
void TextToField(std::string_view text, std::span<std::uint8_t> field);

// UnpackSeason hands the custom colours to the palette layer through this
// sink; in text mode there is none. `entry` is 195..199.
using CustomColourSink = void (*)(int entry, Rgb colour);
void SetCustomColourSink(CustomColourSink sink);

}  // namespace vlm
