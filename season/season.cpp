/*
 * Holds the one shared Season and moves options and custom colours between the raw records and the
 * decoded working fields. UnpackSeason belongs after the records are loaded; PackSeason belongs
 * before an image is built, or changes to the working fields stay out of it. Both reach the colour
 * bytes in driver record 40 through the same helper, so their layouts cannot drift apart. The
 * remaining functions pick unused driver ratings and convert text to and from zero-terminated
 * fields.
 */
#include "season/season.h"

#include <algorithm>

namespace vlm {

Season TheSeason;

namespace {

CustomColourSink custom_colour_sink = nullptr;

// Custom colour c (1..5) is red, green, blue at bytes 3(c-1)..3(c-1)+2 of the
// helmet colours of driver record 40.
constexpr int OptionsDriver = 40;
// Five colours take bytes 0..14 of the 16; byte 15 is left alone.
constexpr int CustomColours = 5;
constexpr int AidFlags = 6;

std::uint8_t& CustomColourByte(Season& season, int colour, int component) {
  return season.Drivers[OptionsDriver].HelmetColours[static_cast<std::size_t>(3 * (colour - 1) + component)];
}

}  // namespace

// Colours unpacked earlier are not sent again: a sink set late gets nothing until the next
// UnpackSeason.
void SetCustomColourSink(CustomColourSink sink) { custom_colour_sink = sink; }

void UnpackSeason(Season& season) {
  for (int i = 1; i <= TeamRecords; ++i) {
    const TeamEntry& team = season.Teams[static_cast<std::size_t>(i)];
    // Records 19 and 20 pass through here too, so CarNumbers[37] receives the aid bits.
    season.CarNumbers[static_cast<std::size_t>(2 * i - 1)] = team.FirstCar;
    season.CarNumbers[static_cast<std::size_t>(2 * i)] = team.SecondCar;
    // With no exact match PlayerTeam keeps its value; with several, the last one wins.
    if (FieldToText(team.TeamName) == "McLaren") season.PlayerTeam = static_cast<std::uint8_t>(i);
  }
  for (int c = 1; c <= CustomColours; ++c) {
    const Rgb colour{CustomColourByte(season, c, 0), CustomColourByte(season, c, 1), CustomColourByte(season, c, 2)};
    season.LoadedCustomColours[static_cast<std::size_t>(c)] = colour;
    season.WorkPaletteEntry(FirstCustomEntry - 1 + c) = colour;
    if (custom_colour_sink) custom_colour_sink(FirstCustomEntry - 1 + c, colour);
  }
  season.PlayersHorsepower = season.Teams[19].Horsepower;
  season.ComputerCarsGrip = season.Teams[20].Horsepower;
  for (int j = 1; j <= AidFlags; ++j) {
    // Bit j - 1 is aid j: a byte of 37 (binary 100101) turns on aids 1, 3 and 6.
    season.DrivingAids[static_cast<std::size_t>(j)] = (season.Teams[19].FirstCar >> (j - 1)) & 1;
  }
}

void PackSeason(Season& season) {
  for (int c = 1; c <= CustomColours; ++c) {
    const Rgb colour = season.WorkPaletteEntry(FirstCustomEntry - 1 + c);
    CustomColourByte(season, c, 0) = colour.red;
    CustomColourByte(season, c, 1) = colour.green;
    CustomColourByte(season, c, 2) = colour.blue;
  }
  season.Teams[19].Horsepower = season.PlayersHorsepower;
  season.Teams[20].Horsepower = season.ComputerCarsGrip;
  std::uint8_t bits = 0;
  for (int j = 1; j <= AidFlags; ++j) {
    if (season.DrivingAids[static_cast<std::size_t>(j)] != 0) bits = static_cast<std::uint8_t>(bits | (1 << (j - 1)));
  }
  season.Teams[19].FirstCar = bits;
}

void AssignFreshRatings(Season& season, int driver) {
  // The highest rating from 40 down that no driver record 1..40 holds; 1 when
  // every value is taken.
  auto fresh = [&](std::uint8_t DriverEntry::*rating) {
    int r = 40;
    for (;;) {
      // Skips the blank record 0. The target's own present rating counts as used.
      const bool used = std::any_of(season.Drivers.begin() + 1, season.Drivers.end(),
                                    [&](const DriverEntry& d) { return d.*rating == r; });
      --r;
      // r has already gone down by one here: with 40 and 39 taken and 38 free, it leaves as 37 and
      // the return adds the one back.
      if (!used || r == 0) break;
    }
    return static_cast<std::uint8_t>(r + 1);
  };
  // at() throws for a driver outside 0..40.
  DriverEntry& target = season.Drivers.at(static_cast<std::size_t>(driver));
  target.RatingA = fresh(&DriverEntry::RatingA);
  target.RatingB = fresh(&DriverEntry::RatingB);
}

// A field without a zero gives all of its bytes.
std::string FieldToText(std::span<const std::uint8_t> field) {
  const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
  return std::string(field.begin(), end);
}

std::string NumberToText(std::int32_t value) { return std::to_string(value); }

void TextToField(std::string_view text, std::span<std::uint8_t> field) {
  if (field.empty()) return;
  // Keeps one byte for the zero, so a 13-byte field takes at most 12 bytes of text. On an empty
  // field size() - 1 would wrap around, hence the early return.
  const std::size_t length = std::min(text.size(), field.size() - 1);
  std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length), field.begin());
  field[length] = 0;
}

}  // namespace vlm
