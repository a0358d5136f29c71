// Rebuilding a season from a synthetic game image and the names.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "season/game_io.h"
#include "support/game_fixture.h"

namespace vlm {
namespace {

// The offsets count from the start of the file, while teams, drivers and car slots count from 1.
// Entry g of a table therefore lies at its offset plus (g - 1) times the entry size.
const GameLayoutOffsets& kV1 = test::LayoutOf[1];

NamesFileContents DistinctNames() {
  // Names differ between entries and between the three tables, so a name taken from the wrong
  // index or table can't pass unnoticed.
  NamesFileContents names;
  for (std::size_t g = 1; g <= 40; ++g)
    test::PutName(names.DriverNames[g], test::Numbered("Game driver ", static_cast<int>(g)), 0x7E);
  for (std::size_t t = 1; t <= 20; ++t) {
    test::PutName(names.TeamNames[t], test::Numbered("T", static_cast<int>(t)), 0x55);
    test::PutName(names.EngineNames[t], test::Numbered("E", static_cast<int>(t)), 0x66);
  }
  return names;
}

// A variant-1 image whose car-number table is the identity 1..40.
GameImage IdentityImage() {
  // With the identity table, car slot k is driven by game driver k, and a test needs to change
  // only the slots it is about.
  GameImage game{"game.exe", test::MakeSyntheticGame({1}, test::SyntheticGameBytes, 5)};
  for (int k = 1; k <= 40; ++k)
    game.bytes[static_cast<std::size_t>(kV1.carNumbersOffset + k - 1)] = static_cast<std::uint8_t>(k);
  // No short helmet entries unless a test puts them there.
  for (const int g : {13, 15}) game.bytes[static_cast<std::size_t>(kV1.helmetColoursOffset + 16 * (g - 1) + 9)] = 0;
  return game;
}

// Takes a position in the file rather than a driver number, so that tests can also read entries
// that start early.
std::array<std::uint8_t, 16> HelmetAt(const GameImage& game, std::int32_t at) {
  std::array<std::uint8_t, 16> helmet{};
  std::copy_n(game.bytes.begin() + at, 16, helmet.begin());
  return helmet;
}

TEST(GameReader, ReadsThePlayersHorsepowerRoundingHalfAwayFromZero) {
  // The expected values fit 716 + (word - 16384) / 22, with the quotient rounded before 716 is
  // added. For 16373 that is -11 / 22 = -0.5, which rounds to -1 and gives 715; rounding the sum
  // 715.5 instead would give 716.
  const struct {
    std::uint16_t word;
    std::int16_t horsepower;
  } cases[] = {{0x4000, 716}, {22632, 1000},     {16395, 717},     {16373, 715},
               {0, -29},      {16384 + 33, 718}, {16384 - 33, 714}};
  for (const auto& c : cases) EXPECT_EQ(PlayersHorsepowerFromWord(c.word), c.horsepower) << c.word;
}

TEST(GameReader, ReadsTheGripRoundingHalfAwayFromZero) {
  // Here the sum is rounded, unlike the horsepower: (operand + 100) / 100, with the operand read
  // as a signed word. So 150 gives 2.5 and then 3, and -50 gives 0.5 and then 1. The word 0x4000
  // stands apart: it means grip 1, not the 165 the formula would yield.
  const struct {
    std::uint16_t operand;
    std::int16_t grip;
  } cases[] = {{0x4000, 1},
               {100, 2},
               {50, 2},
               {149, 2},
               {150, 3},
               {0, 1},
               {9900, 100},
               {0xFF6A /* -150 */, -1},
               {0xFF9C /* -100 */, 0},
               {0xFFCE /* -50 */, 1}};
  for (const auto& c : cases) EXPECT_EQ(GripFromOperand(c.operand), c.grip) << c.operand;
}

TEST(GameReader, RebuildsTeamsDriversAndOptions) {
  GameImage game = IdentityImage();
  // Horsepower is a table of two-byte words, so team 4 starts at 2 * 3 = 6. 0xFFFF must come back
  // as -1, which shows that the word is read as signed.
  game.bytes[kV1.teamHorsepowerOffset + 6] = 0xFF;  // team 4: -1
  game.bytes[kV1.teamHorsepowerOffset + 7] = 0xFF;
  // 11 above 16384 is half a step, which rounds up to 717 and is expected in record 19.
  test::Put16Le(game.bytes, kV1.playersHorsepowerOffset, 16395);
  // The operand starts three bytes into the patch; 150 becomes grip 3, expected in record 20.
  test::Put16Le(game.bytes, kV1.gripPatchOffset + 3, 150);
  // The five copies of the aids get different values, 0x10 to 0x14, so the result tells which one
  // was read.
  for (int i = 0; i < 5; ++i)
    game.bytes[static_cast<std::size_t>(kV1.drivingAidsOffset + i)] = static_cast<std::uint8_t>(0x10 + i);
  const auto names = DistinctNames();
  Season season;
  ReadSeasonFromImage(season, names, game, kV1);

  for (std::size_t t = 1; t <= 20; ++t) {
    SCOPED_TRACE(t);
    const TeamEntry& team = season.Teams[t];
    EXPECT_EQ(team.TeamName, names.TeamNames[t]);
    EXPECT_EQ(team.EngineName, names.EngineNames[t]);
    EXPECT_TRUE(std::equal(team.CarColours.begin(), team.CarColours.end(),
                           game.bytes.begin() + kV1.carColoursOffset + 16 * (t - 1)));
    EXPECT_TRUE(std::equal(team.SuitColours.begin(), team.SuitColours.end(),
                           game.bytes.begin() + kV1.suitColoursOffset + 16 * (t - 1)));
    // Only records 1 to 18 have car numbers; 19 and 20 carry the options in the same fields.
    if (t <= 18) {
      EXPECT_EQ(team.FirstCar, 2 * t - 1);
      EXPECT_EQ(team.SecondCar, 2 * t);
    }
  }
  EXPECT_EQ(season.Teams[4].Horsepower, -1);
  EXPECT_EQ(season.Teams[19].Horsepower, 717);
  EXPECT_EQ(season.Teams[20].Horsepower, 3);
  EXPECT_EQ(season.Teams[19].FirstCar, 0x14) << "the aids come from the fifth copy";
  for (std::size_t g = 1; g <= 36; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(season.Drivers[g].DriverName, names.DriverNames[g]);
    EXPECT_EQ(season.Drivers[g].HelmetColours,
              HelmetAt(game, kV1.helmetColoursOffset + 16 * static_cast<std::int32_t>(g - 1)));
    EXPECT_EQ(season.Drivers[g].RatingA, game.bytes[kV1.ratingAOffset + g - 1]);
    EXPECT_EQ(season.Drivers[g].RatingB, game.bytes[kV1.ratingBOffset + g - 1]);
  }
  // Game drivers 37..40 have names only; 40 also carries the custom colours.
  for (std::size_t g = 37; g <= 40; ++g) {
    SCOPED_TRACE(g);
    EXPECT_EQ(season.Drivers[g].DriverName, names.DriverNames[g]);
    EXPECT_EQ(season.Drivers[g].RatingA, 0);
    EXPECT_EQ(season.Drivers[g].RatingB, 0);
    if (g < 40) {
      EXPECT_EQ(season.Drivers[g].HelmetColours, (std::array<std::uint8_t, 16>{}));
    }
  }
  // Only 15 bytes come from the palette, so the sixteenth byte of the record must stay 0.
  std::array<std::uint8_t, 16> custom{};
  std::copy_n(game.bytes.begin() + kV1.paletteOffset + 585, 15, custom.begin());
  EXPECT_EQ(season.Drivers[40].HelmetColours, custom);
}

struct CarNumberCase {
  const char* name;
  int slot;           // car slot 1..40
  std::uint8_t byte;  // the game driver it names
  int driver;         // the game driver expected in Drivers[slot]; 0: an all-zero record
  bool colours;       // whether that driver has helmet colours and ratings
};

// Drivers 1 to 36 come with name, colours and ratings, and 37 to 40 with the name only. 0 switches
// the car off, and numbers above 40 name nobody, so both leave an all-zero driver.
const CarNumberCase kCarNumberCases[] = {
    {"slot 1 driven by game driver 7", 1, 7, 7, true},
    {"slot 5 driven by game driver 36", 5, 36, 36, true},
    {"slot 6 driven by game driver 37: name only", 6, 37, 37, false},
    {"slot 9 driven by game driver 40: name only", 9, 40, 40, false},
    {"slot 3 switched off", 3, 0, 0, false},
    {"slot 4 names driver 41", 4, 41, 0, false},
    {"slot 10 names driver 255", 10, 255, 0, false},
};

TEST(GameReader, FollowsTheCarNumberTable) {
  for (const CarNumberCase& c : kCarNumberCases) {
    SCOPED_TRACE(c.name);
    GameImage game = IdentityImage();
    game.bytes[static_cast<std::size_t>(kV1.carNumbersOffset + c.slot - 1)] = c.byte;
    const auto names = DistinctNames();
    Season season;
    ReadSeasonFromImage(season, names, game, kV1);
    const DriverEntry& got = season.Drivers[static_cast<std::size_t>(c.slot)];
    // Starts blank, so that whatever the case doesn't fill in is expected to be zero, not left
    // over from another driver.
    DriverEntry want{};
    if (c.driver != 0) want.DriverName = names.DriverNames[static_cast<std::size_t>(c.driver)];
    if (c.colours) {
      want.HelmetColours = HelmetAt(game, kV1.helmetColoursOffset + 16 * (c.driver - 1));
      want.RatingA = game.bytes[static_cast<std::size_t>(kV1.ratingAOffset + c.driver - 1)];
      want.RatingB = game.bytes[static_cast<std::size_t>(kV1.ratingBOffset + c.driver - 1)];
    }
    EXPECT_EQ(got, want);
    // Only a 0 switches the car off; the team keeps its number otherwise.
    const TeamEntry& team = season.Teams[static_cast<std::size_t>((c.slot + 1) / 2)];
    // Odd slots are a team's first car and even ones its second: slot 6 is the second car of team
    // (6 + 1) / 2 = 3. Slot 4 names the unknown driver 41, yet team 2 keeps 4 as its second car.
    EXPECT_EQ(c.slot % 2 == 1 ? team.FirstCar : team.SecondCar, c.byte == 0 ? 0 : c.slot);
  }
}

TEST(GameReader, TeamWithBothCarsOffGetsTwoBlankDriversInItsRecord) {
  GameImage game = IdentityImage();
  // Bytes 2 and 3 of the table are car slots 3 and 4, both of team 2.
  game.bytes[static_cast<std::size_t>(kV1.carNumbersOffset + 2)] = 0;
  game.bytes[static_cast<std::size_t>(kV1.carNumbersOffset + 3)] = 0;
  Season season;
  ReadSeasonFromImage(season, DistinctNames(), game, kV1);
  EXPECT_EQ(season.Teams[2].FirstCar, 0);
  EXPECT_EQ(season.Teams[2].SecondCar, 0);
  const SeasonImage image = MakeRebuiltSeasonImage(season);
  // Record 2 starts at 146, and its two drivers fill it from byte 62 to the end, 84 bytes that
  // must all be zero.
  EXPECT_TRUE(std::all_of(image.begin() + 146 + 62, image.begin() + 2 * 146, [](std::uint8_t b) { return b == 0; }));
}

struct ShiftCase {
  const char* name;
  std::vector<int> marked;    // game drivers whose entry (at its shifted position) carries 0xB2 at 9 and 0xB0 at 13
  std::array<int, 37> shift;  // bytes each game driver's entry starts early
  std::vector<int> short_entries;
};

std::array<int, 37> ShiftFrom(std::initializer_list<std::pair<int, int>> steps) {
  // Each step sets the shift from its driver through 36 and overwrites earlier steps, so steps
  // must be given in rising driver order. {14, 2} and {16, 4} give 0 up to driver 13, 2 for 14 and
  // 15, and 4 from 16 on. Index 0 is unused.
  std::array<int, 37> shift{};
  for (const auto& [from, by] : steps)
    for (int g = from; g <= 36; ++g) shift[static_cast<std::size_t>(g)] = by;
  return shift;
}

TEST(GameReader, ShortHelmetEntriesOfDrivers13And15ShiftTheLaterOnes) {
  // A short entry takes 14 bytes instead of 16, so each one moves the drivers after it two bytes
  // forward, and two of them add up to four. The marker bytes count for drivers 13 and 15 only; on
  // 12 and 14 they are ordinary colours.
  const ShiftCase cases[] = {
      {"no short entry", {}, ShiftFrom({}), {}},
      {"driver 13 short", {13}, ShiftFrom({{14, 2}}), {13}},
      {"drivers 13 and 15 short", {13, 15}, ShiftFrom({{14, 2}, {16, 4}}), {13, 15}},
      {"driver 15 short", {15}, ShiftFrom({{16, 2}}), {15}},
      {"markers at 12 and 14 are no short entries", {12, 14}, ShiftFrom({}), {}},
  };
  for (const ShiftCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameImage game = IdentityImage();
    for (const int g : c.marked) {
      // The markers go where the entry really starts: with driver 13 short, that of driver 15
      // begins two bytes early, and markers at its usual place would be missed.
      const auto at =
          static_cast<std::size_t>(kV1.helmetColoursOffset + 16 * (g - 1) - c.shift[static_cast<std::size_t>(g)]);
      game.bytes[at + 9] = 0xB2;
      game.bytes[at + 13] = 0xB0;
    }
    Season season;
    ReadSeasonFromImage(season, DistinctNames(), game, kV1);
    for (int g = 1; g <= 36; ++g) {
      SCOPED_TRACE(g);
      // Read from the image after the markers are in, so the expected colours include them.
      auto want = HelmetAt(game, kV1.helmetColoursOffset + 16 * (g - 1) - c.shift[static_cast<std::size_t>(g)]);
      // A short entry keeps its first seven bytes; bytes 7 to 15 all take the value of its byte
      // 10.
      if (std::find(c.short_entries.begin(), c.short_entries.end(), g) != c.short_entries.end())
        std::fill(want.begin() + 7, want.end(), want[10]);
      EXPECT_EQ(season.Drivers[static_cast<std::size_t>(g)].HelmetColours, want);
    }
  }
}

TEST(GameReader, SeasonRecordsFollowTheCarNumbers) {
  Season season = test::MakeDistinctSeason();
  // Building the image looks drivers up by the car numbers of each record, and does so for record
  // 19 too, although its field holds option bits there.
  season.Teams[19].FirstCar = 0x05;  // the aids bits name driver 5 for record 19's first part
  season.Teams[20].SecondCar = 0;    // record 20 still carries Drivers[40]
  season.Teams[3].FirstCar = 200;
  const SeasonImage image = MakeRebuiltSeasonImage(season);
  // The expected file is laid out by position, record i holding drivers 2 * i - 1 and 2 * i. The
  // drivers are therefore moved to where the car numbers should lead: 37 is the first driver of
  // record 19, and 5 the first of record 3.
  Season expected_layout = season;
  expected_layout.Drivers[37] = season.Drivers[5];
  expected_layout.Drivers[38] = DriverEntry{};
  expected_layout.Drivers[39] = DriverEntry{};
  expected_layout.Drivers[5] = DriverEntry{};  // car number 200 leads to the blank record
  const auto want = test::SeasonFileBytes(expected_layout);
  // Copied into a vector to have the same type as the expected bytes, for the comparison and for
  // the search for the first difference.
  const std::vector<std::uint8_t> got(image.begin(), image.end());
  EXPECT_EQ(got, want) << "first difference at " << test::FirstDifference(got, want);
}

}  // namespace
}  // namespace vlm
