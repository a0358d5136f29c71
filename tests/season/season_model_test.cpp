// The season model: record layout, unpacking and packing of the options and
// custom colours, fresh ratings, and the text helpers.
#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <vector>

#include "season/season.h"

namespace vlm {
namespace {

// An image whose every byte differs from its neighbours, so a field read
// from the wrong offset shows.
SeasonImage CountingImage() {
  SeasonImage image{};
  // The values run 3, 10, 17 and so on, cut to 8 bits. As 7 is odd, a value comes back only after
  // 256 bytes.
  for (std::size_t k = 0; k < image.size(); ++k) image[k] = static_cast<std::uint8_t>(k * 7 + 3);
  return image;
}

// Goes through TextToField, so the name ends in a zero and bytes after that zero keep what they
// held.
void Name(TeamEntry& team, std::string_view text) { TextToField(text, team.TeamName); }

TEST(SeasonRecords, FieldsSitAtTheirByteOffsets) {
  std::array<std::uint8_t, TeamEntryBytes> bytes{};
  // Each byte holds its own offset, so the expected values below are the offsets of the fields in
  // the 62-byte record.
  std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
  TeamEntry team;
  LoadTeamEntry(bytes, team);
  EXPECT_EQ(team.TeamName[0], 0);
  EXPECT_EQ(team.TeamName[12], 12);
  EXPECT_EQ(team.EngineName[0], 13);
  EXPECT_EQ(team.CarColours[0], 26);
  EXPECT_EQ(team.CarColours[15], 41);
  EXPECT_EQ(team.SuitColours[0], 42);
  EXPECT_EQ(team.Horsepower, 58 + 59 * 256);  // low byte first
  EXPECT_EQ(team.FirstCar, 60);
  EXPECT_EQ(team.SecondCar, 61);

  std::array<std::uint8_t, DriverEntryBytes> driver_bytes{};
  // Starts at 100 to differ from the team bytes; subtract 100 to get the offset. The helmet is at
  // 24 and the ratings at 40 and 41, the end of the 42-byte record.
  std::iota(driver_bytes.begin(), driver_bytes.end(), std::uint8_t{100});
  DriverEntry driver;
  LoadDriverEntry(driver_bytes, driver);
  EXPECT_EQ(driver.DriverName[23], 123);
  EXPECT_EQ(driver.HelmetColours[0], 124);
  EXPECT_EQ(driver.RatingA, 140);
  EXPECT_EQ(driver.RatingB, 141);
}

TEST(SeasonRecords, HorsepowerIsSignedLittleEndian) {
  struct Case {
    std::uint8_t low, high;
    std::int16_t value;
  } cases[] = {{0xCC, 0x02, 716}, {0x78, 0x05, 1400}, {0xFF, 0xFF, -1}, {0x00, 0x80, -32768}};
  for (const Case& c : cases) {
    std::array<std::uint8_t, TeamEntryBytes> bytes{};
    bytes[58] = c.low;
    bytes[59] = c.high;
    TeamEntry team;
    LoadTeamEntry(bytes, team);
    EXPECT_EQ(team.Horsepower, c.value);
    // The target starts as zeros and is compared whole, so storing must put the word at 58 and 59
    // and leave no other byte nonzero.
    std::array<std::uint8_t, TeamEntryBytes> stored{};
    StoreTeamEntry(team, stored);
    EXPECT_EQ(stored, bytes);
  }
}

TEST(SeasonRecords, ImageRoundTripsByteForByte) {
  const SeasonImage image = CountingImage();
  Season season;
  LoadSeasonImage(season, image);
  // Loading and making an image copy the records as they are. The option byte at 2688 is 0x83
  // here, and its bit 7 survives; clearing bits 6 and 7 is left to PackSeason.
  EXPECT_EQ(MakeSeasonImage(season), image);
  // Record 2's second driver (record 4) starts at 146 + 104.
  EXPECT_EQ(season.Drivers[4].DriverName[0], image[146 + 104]);
  EXPECT_EQ(season.Teams[20].SecondCar, image[146 * 19 + 61]);
  EXPECT_EQ(season.Drivers[40].RatingB, image[2919]);
}

TEST(UnpackSeason, PlayerTeamIsTheLastRecordNamedMcLaren) {
  struct Case {
    std::vector<std::pair<int, std::string_view>> names;
    int expected;
  } cases[] = {
      {{}, 7},                                // none: the value before stays
      {{{2, "McLaren"}, {6, "McLaren"}}, 6},  // later records win
      {{{3, "McLaren "}}, 7},                 // trailing blank
      {{{3, "MCLAREN"}}, 7},                  // capitals
      {{{3, "McLare"}}, 7},                   // shorter
      {{{20, "McLaren"}}, 20},                // option records count too
  };
  for (const Case& c : cases) {
    Season season;
    // No row names record 7, so a result of 7 can only mean that the earlier value was kept.
    season.PlayerTeam = 7;
    for (const auto& [record, text] : c.names) Name(season.Teams[static_cast<std::size_t>(record)], text);
    UnpackSeason(season);
    EXPECT_EQ(season.PlayerTeam, c.expected) << c.names.size();
  }
}

TEST(UnpackSeason, StaleBytesAfterTheTerminatorDoNotMatter) {
  Season season;
  auto& name = season.Teams[5].TeamName;
  std::fill(name.begin(), name.end(), 'x');
  // Writes seven letters and a zero at index 7. The name must be compared up to that zero, not
  // over all 13 bytes.
  TextToField("McLaren", name);
  EXPECT_EQ(name[8], 'x');  // kept after the zero
  UnpackSeason(season);
  EXPECT_EQ(season.PlayerTeam, 5);
}

TEST(UnpackSeason, DerivesCarNumbersOptionsAndCustomColours) {
  Season season;
  LoadSeasonImage(season, CountingImage());
  for (int i = 1; i <= TeamRecords; ++i) {
    // Record i fills entries 2i - 1 and 2i, so record 3 gives entries 5 and 6. Entry 0 belongs to
    // no record.
    EXPECT_EQ(season.CarNumbers[static_cast<std::size_t>(2 * i - 1)],
              season.Teams[static_cast<std::size_t>(i)].FirstCar);
    EXPECT_EQ(season.CarNumbers[static_cast<std::size_t>(2 * i)], season.Teams[static_cast<std::size_t>(i)].SecondCar);
  }
  // Records 19 and 20 are not teams: their horsepower fields carry the player's horsepower and the
  // grip of the computer cars.
  EXPECT_EQ(season.PlayersHorsepower, season.Teams[19].Horsepower);
  EXPECT_EQ(season.ComputerCarsGrip, season.Teams[20].Horsepower);
  const auto& helmet = season.Drivers[40].HelmetColours;
  for (int c = 1; c <= 5; ++c) {
    // Colour c takes three bytes from 3 * (c - 1): colour 5 uses bytes 12 to 14, and byte 15 of
    // the helmet stays outside. The same colour goes both to LoadedCustomColours[c] and to work
    // palette entry 194 + c.
    const std::size_t at = static_cast<std::size_t>(3 * (c - 1));
    const Rgb expected{helmet[at], helmet[at + 1], helmet[at + 2]};
    EXPECT_EQ(season.LoadedCustomColours[static_cast<std::size_t>(c)], expected);
    EXPECT_EQ(season.WorkPaletteEntry(194 + c), expected);
  }
}

TEST(UnpackSeason, DrivingAidsIgnoreBitsSixAndSevenAndPackClearsThem) {
  Season season;
  // Bits 0 and 2 switch on aids 1 and 3. Bits 6 and 7 have no aid, so packing, which builds the
  // byte from the aids, cannot bring them back.
  season.Teams[19].FirstCar = 0b1100'0101;
  UnpackSeason(season);
  EXPECT_EQ(season.DrivingAids, (std::array<std::uint8_t, 7>{0, 1, 0, 1, 0, 0, 0}));
  PackSeason(season);
  EXPECT_EQ(season.Teams[19].FirstCar, 0b0000'0101);
}

// Shared at namespace scope because RecordSink has no other place to store what it receives. A
// test must clear it before use.
std::vector<std::pair<int, Rgb>> sunk;
void RecordSink(int entry, Rgb colour) { sunk.emplace_back(entry, colour); }

TEST(UnpackSeason, HandsTheCustomColoursToThePaletteSink) {
  Season season;
  for (std::size_t k = 0; k < 15; ++k) season.Drivers[40].HelmetColours[k] = static_cast<std::uint8_t>(k + 1);
  sunk.clear();
  SetCustomColourSink(RecordSink);
  UnpackSeason(season);
  // The sink is global state: left in place, it would go on recording the colours of every later
  // UnpackSeason in this process.
  SetCustomColourSink(nullptr);
  ASSERT_EQ(sunk.size(), 5u);
  // The colours arrive in ascending order from entry 195, each made of three consecutive helmet
  // bytes.
  EXPECT_EQ(sunk[0], (std::pair<int, Rgb>{195, Rgb{1, 2, 3}}));
  EXPECT_EQ(sunk[4], (std::pair<int, Rgb>{199, Rgb{13, 14, 15}}));
}

TEST(PackSeason, StoresTheEditedPaletteNotTheLoadedColours) {
  Season season;
  season.Drivers[40].HelmetColours[15] = 77;  // byte 39 is carried along
  // Unpacking must come before the edits, since it fills the palette entries, horsepower, grip and
  // aids from the records and would overwrite them.
  UnpackSeason(season);
  season.WorkPaletteEntry(197) = Rgb{10, 20, 30};
  season.PlayersHorsepower = 1400;
  season.ComputerCarsGrip = 100;
  season.DrivingAids = {0, 1, 1, 1, 1, 1, 1};
  PackSeason(season);
  const auto& helmet = season.Drivers[40].HelmetColours;
  // Entry 197 is the third custom colour, so it lands in helmet bytes 6 to 8.
  EXPECT_EQ(helmet[6], 10);
  EXPECT_EQ(helmet[7], 20);
  EXPECT_EQ(helmet[8], 30);
  EXPECT_EQ(helmet[15], 77);
  // The loaded colours stay as the last unpacking left them, here black, so after an edit they
  // differ from what is packed.
  EXPECT_EQ(season.LoadedCustomColours[3], Rgb{});
  EXPECT_EQ(season.Teams[19].Horsepower, 1400);
  EXPECT_EQ(season.Teams[20].Horsepower, 100);
  EXPECT_EQ(season.Teams[19].FirstCar, 0b11'1111);
}

TEST(AssignFreshRatings, TakesTheHighestFreeValueFromFortyDown) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> used;  // driver record, rating
    int target;
    int expected;
  } cases[] = {
      {"all free", {}, 1, 40},
      {"40 and 39 taken", {{3, 40}, {9, 39}}, 1, 38},
      {"a gap below a taken value", {{3, 40}, {9, 38}}, 1, 39},
      {"the driver's own value counts", {{5, 40}}, 5, 39},
      {"option records count", {{40, 40}, {37, 39}}, 2, 38},
  };
  for (const Case& c : cases) {
    Season season;
    // Both ratings get the same value, so the two searches must agree. Drivers not listed keep 0,
    // which takes none of the values 1 to 40.
    for (const auto& [record, rating] : c.used) {
      season.Drivers[static_cast<std::size_t>(record)].RatingA = static_cast<std::uint8_t>(rating);
      season.Drivers[static_cast<std::size_t>(record)].RatingB = static_cast<std::uint8_t>(rating);
    }
    // The target's old rating is not released first: driver 5 holding 40 is given 39, although
    // nobody else has 40.
    AssignFreshRatings(season, c.target);
    EXPECT_EQ(season.Drivers[static_cast<std::size_t>(c.target)].RatingA, c.expected) << c.what;
    EXPECT_EQ(season.Drivers[static_cast<std::size_t>(c.target)].RatingB, c.expected) << c.what;
  }
}

TEST(AssignFreshRatings, GivesOneWhenEveryValueIsTakenAndReplacesBoth) {
  Season season;
  for (int k = 1; k <= 40; ++k) {
    // A runs upward and B downward, so each set holds every value from 1 to 40 once and driver 12
    // starts with A 12 and B 29.
    season.Drivers[static_cast<std::size_t>(k)].RatingA = static_cast<std::uint8_t>(k);
    season.Drivers[static_cast<std::size_t>(k)].RatingB = static_cast<std::uint8_t>(41 - k);
  }
  season.Drivers[12].RatingB = 0;  // frees 29 for B
  AssignFreshRatings(season, 12);
  // With no A value free the result falls back to 1, a duplicate of driver 1's rating. B is
  // searched separately and finds the freed 29.
  EXPECT_EQ(season.Drivers[12].RatingA, 1);
  EXPECT_EQ(season.Drivers[12].RatingB, 29);
}

TEST(SeasonText, FieldToTextStopsAtZeroOrTheFieldEnd) {
  struct Case {
    std::vector<std::uint8_t> field;
    std::string text;
  } cases[] = {
      {{'A', 'b', 0, 'z', 'z'}, "Ab"},
      {{0, 'z'}, ""},
      {std::vector<std::uint8_t>(13, 'M'), std::string(13, 'M')},
      {{}, ""},
  };
  // A field may be full with no zero at all, as in the row of 13 letters; reading must then stop
  // at the field's size. An empty field gives an empty text.
  for (const Case& c : cases) EXPECT_EQ(FieldToText(c.field), c.text);
}

TEST(SeasonText, NumberToTextIsPlainDecimal) {
  struct Case {
    std::int32_t value;
    // The smallest 32-bit value has no positive counterpart, so a conversion that negates first
    // and prints the digits afterwards would overflow on it.
    const char* text;
  } cases[] = {{-5, "-5"}, {716, "716"}, {0, "0"}, {std::numeric_limits<std::int32_t>::min(), "-2147483648"}};
  for (const Case& c : cases) EXPECT_EQ(NumberToText(c.value), c.text);
}

TEST(SeasonText, TextToFieldCutsToTheFieldAndKeepsBytesAfterTheZero) {
  std::array<std::uint8_t, 6> field{};
  field.fill('x');
  TextToField("ab", field);
  EXPECT_EQ(field, (std::array<std::uint8_t, 6>{'a', 'b', 0, 'x', 'x', 'x'}));
  // The last byte is reserved for the zero: of eight letters a 6-byte field keeps five. The result
  // is thus always terminated, even when the text is cut.
  TextToField("abcdefgh", field);
  EXPECT_EQ(field, (std::array<std::uint8_t, 6>{'a', 'b', 'c', 'd', 'e', 0}));
}

// Car k leads to Drivers[k] for 1 to 40; any other number, negative ones included, leads to record
// 0. The row 296 is 256 + 40, which would wrongly find driver 40 if the number were cut to a byte.
TEST(Season, CarNumbersPastTheTableLeadToTheBlankRecord) {
  Season season;
  season.Drivers[40].RatingA = 40;
  struct Case {
    int car;
    const DriverEntry* record;
    bool seats;
  } cases[] = {{0, &season.Drivers[0], false},  {1, &season.Drivers[1], true},    {40, &season.Drivers[40], true},
               {41, &season.Drivers[0], false}, {255, &season.Drivers[0], false}, {296, &season.Drivers[0], false},
               {-1, &season.Drivers[0], false}};
  for (const Case& c : cases) {
    // Addresses are compared, not contents, because most records here are equally blank and would
    // compare equal even if the wrong one were returned.
    EXPECT_EQ(&season.DriverOfCar(c.car), c.record) << c.car;
    EXPECT_EQ(SeatsADriver(c.car), c.seats) << c.car;
  }
}

}  // namespace
}  // namespace vlm
