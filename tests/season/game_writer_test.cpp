// Writing a season into a synthetic game image: every byte the writer puts
// there for each variant, and that nothing else changes.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "season/game_io.h"
#include "support/game_fixture.h"

namespace vlm {
namespace {

// Indexed by the variant number itself: the tests below use entries 1 to 3.
const auto& kLayout = test::LayoutOf;

GameImage SyntheticImage(int variant) { return GameImage{"game.exe", test::MakeSyntheticGame({variant})}; }

// Overwrites bytes in place from the 0-based offset `at`. Nothing here checks the range or grows
// the image, so `at` plus the length must stay within it.
template <typename Bytes>
void Put(std::vector<std::uint8_t>& image, std::int32_t at, const Bytes& bytes) {
  std::copy(bytes.begin(), bytes.end(), image.begin() + at);
}

TEST(GameWriter, WritesExactlyTheSeasonBytesForEachVariant) {
  for (int variant = 1; variant <= 3; ++variant) {
    SCOPED_TRACE(variant);
    const GameLayoutOffsets& o = kLayout[static_cast<std::size_t>(variant)];
    Season season = test::MakeDistinctSeason(/*player_team=*/4, /*players_horsepower=*/1000, /*grip=*/37, 0x05);
    // The writer takes the season by mutable reference and exchanges teams while it works, so the
    // expectations must be built from this copy.
    const Season before = season;
    GameImage game = SyntheticImage(variant);

    // What the game must hold afterwards: the player team (4) in slot 1 and
    // team 1 in slot 4, with their cars; everything else in place.
    auto expected = game.bytes;
    // Maps a slot of the game to the team that belongs in it: slot 1 gives team 4, slot 4 gives
    // team 1, slot 7 gives team 7. It returns a copy, which lives to the end of the statement
    // using it.
    const auto slot_team = [&](int t) { return t == 1 ? before.Teams[4] : t == 4 ? before.Teams[1] : before.Teams[t]; };
    for (int t = 1; t <= 18; ++t) {
      Put(expected, o.carColoursOffset + 16 * (t - 1), slot_team(t).CarColours);
      Put(expected, o.suitColoursOffset + 16 * (t - 1), slot_team(t).SuitColours);
      test::Put16Le(expected, o.teamHorsepowerOffset + 2 * (t - 1),
                    static_cast<std::uint16_t>(slot_team(t).Horsepower));
      // The car numbers are single bytes, two to a slot. Slot 4 uses bytes 6 and 7 of the table
      // and receives team 1's cars, 1 and 2, while bytes 0 and 1 receive 7 and 8.
      expected[static_cast<std::size_t>(o.carNumbersOffset + 2 * t - 2)] = slot_team(t).FirstCar;
      expected[static_cast<std::size_t>(o.carNumbersOffset + 2 * t - 1)] = slot_team(t).SecondCar;
    }
    for (int d = 1; d <= 36; ++d) {
      Put(expected, o.helmetColoursOffset + 16 * (d - 1), before.Drivers[d].HelmetColours);
      expected[static_cast<std::size_t>(o.ratingAOffset + d - 1)] = before.Drivers[d].RatingA;
      expected[static_cast<std::size_t>(o.ratingBOffset + d - 1)] = before.Drivers[d].RatingB;
    }
    // 576 is 36 times 16, so these eight bytes follow directly after the helmet of driver 36.
    Put(expected, o.helmetColoursOffset + 576,
        std::array<std::uint8_t, 8>{0x00, 0x41, 0x02, 0xB2, 0x08, 0x0F, 0x00, 0xB0});
    // Car-number entries 37..40: the option bytes of records 19 and 20.
    Put(expected, o.carNumbersOffset + 36, std::array<std::uint8_t, 4>{0x05, 0, 0, 0});
    // 585 is 3 times 195, the place of palette entry 195 at three bytes an entry. Fifteen bytes
    // fill the five custom entries 195 to 199; the sixteenth helmet byte is not a colour and must
    // not reach the palette.
    Put(expected, o.paletteOffset + 585,
        std::vector<std::uint8_t>(before.Drivers[40].HelmetColours.begin(),
                                  before.Drivers[40].HelmetColours.begin() + 15));
    Put(expected, o.playersHorsepowerOffset, std::array<std::uint8_t, 2>{0x68, 0x58});            // 1000
    // The last two bytes are the word 100 * (grip - 1), low byte first: 3600 is 0x0E10.
    Put(expected, o.gripPatchOffset, std::array<std::uint8_t, 5>{0x90, 0x81, 0xC0, 0x10, 0x0E});  // 37: 3600
    // The option byte 0x05 passed to MakeDistinctSeason is repeated over five consecutive bytes
    // here, besides its copy in the car-number table.
    Put(expected, o.drivingAidsOffset, std::array<std::uint8_t, 5>{0x05, 0x05, 0x05, 0x05, 0x05});

    WriteSeasonIntoImage(season, kLayout[static_cast<std::size_t>(variant)], game);
    ASSERT_EQ(game.bytes.size(), expected.size());
    // `expected` began as a copy of the image before the write, so a stray byte anywhere in the
    // file fails this comparison, not only a wrong value at a known offset.
    EXPECT_EQ(game.bytes, expected) << "first difference at " << test::FirstDifference(game.bytes, expected);

    // The exchange is undone; only the car-number table follows the game's order.
    EXPECT_EQ(season.Teams, before.Teams);
    EXPECT_EQ(season.Drivers, before.Drivers);
    // Entries 1 and 2 belong to slot 1 and now hold the cars of team 4; entries 7 and 8 belong to
    // slot 4 and hold those of team 1. Entry 37 comes from record 19, which takes no part in the
    // exchange.
    EXPECT_EQ(season.CarNumbers[1], 7);
    EXPECT_EQ(season.CarNumbers[2], 8);
    EXPECT_EQ(season.CarNumbers[7], 1);
    EXPECT_EQ(season.CarNumbers[8], 2);
    EXPECT_EQ(season.CarNumbers[37], before.CarNumbers[37]);
  }
}

// All five rows fit 22 * horsepower + 632, kept to 16 bits. For 716 that is 15752 + 632 = 16384,
// or 0x4000. For -2000 it is -43368, which wraps to 22168, or 0x5698.
TEST(GameWriter, EncodesThePlayersHorsepowerWord) {
  const struct {
    std::int16_t horsepower;
    std::uint8_t low, high;
  } cases[] = {{716, 0x00, 0x40}, {450, 0x24, 0x29}, {1400, 0xC8, 0x7A}, {1000, 0x68, 0x58}, {-2000, 0x98, 0x56}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.horsepower);
    Season season = test::MakeDistinctSeason(1, c.horsepower);
    GameImage game = SyntheticImage(1);
    WriteSeasonIntoImage(season, kLayout[1], game);
    // The offset is a literal, so this also pins the layout entry of variant 1: a wrong entry
    // would send the word elsewhere.
    EXPECT_EQ(game.bytes[0x04D88], c.low);
    EXPECT_EQ(game.bytes[0x04D89], c.high);
  }
}

// Grip 1 has a byte sequence of its own instead of the general one with a zero word. The other
// rows share three leading bytes and differ in the word: grip 100 gives 9900, or 0x26AC, stored as
// AC 26.
TEST(GameWriter, PatchesTheGripCode) {
  const struct {
    std::int16_t grip;
    std::array<std::uint8_t, 5> bytes;
  } cases[] = {
      {1, {0x79, 0x03, 0xB8, 0x00, 0x40}},
      {2, {0x90, 0x81, 0xC0, 0x64, 0x00}},
      {100, {0x90, 0x81, 0xC0, 0xAC, 0x26}},
      {0, {0x90, 0x81, 0xC0, 0x9C, 0xFF}},  // -100 as a two's-complement word
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grip);
    Season season = test::MakeDistinctSeason(1, 716, c.grip);
    GameImage game = SyntheticImage(2);
    WriteSeasonIntoImage(season, kLayout[2], game);
    const std::vector<std::uint8_t> got(game.bytes.begin() + 0x04ED7, game.bytes.begin() + 0x04ED7 + 5);
    EXPECT_EQ(got, std::vector<std::uint8_t>(c.bytes.begin(), c.bytes.end()));
  }
}

TEST(GameWriter, WritesNegativeTeamHorsepowerAsTwosComplement) {
  Season season = test::MakeDistinctSeason();
  season.Teams[3].Horsepower = -1;
  GameImage game = SyntheticImage(3);
  WriteSeasonIntoImage(season, kLayout[3], game);
  // The word of slot 3 starts 2 * (3 - 1) = 4 bytes into the horsepower table.
  EXPECT_EQ(game.bytes[0x26A78 + 4], 0xFF);
  EXPECT_EQ(game.bytes[0x26A78 + 5], 0xFF);
}

TEST(GameWriter, ThePlayerTeamInTheFirstSlotWhateverItsNumber) {
  // Team 1 is the case where the exchange swaps a slot with itself and must change nothing; 18 is
  // the last team with a slot in the game.
  for (const std::uint8_t p : {std::uint8_t{1}, std::uint8_t{4}, std::uint8_t{18}}) {
    SCOPED_TRACE(static_cast<int>(p));
    Season season = test::MakeDistinctSeason(p);
    const Season before = season;
    GameImage game = SyntheticImage(1);
    WriteSeasonIntoImage(season, kLayout[1], game);
    const auto colours_of_slot = [&](int t) {
      return std::vector<std::uint8_t>(game.bytes.begin() + 0x26B24 + 16 * (t - 1),
                                       game.bytes.begin() + 0x26B24 + 16 * t);
    };
    const auto& player = before.Teams[p].CarColours;
    const auto& first = before.Teams[1].CarColours;
    EXPECT_EQ(colours_of_slot(1), std::vector<std::uint8_t>(player.begin(), player.end()));
    EXPECT_EQ(colours_of_slot(p), std::vector<std::uint8_t>(first.begin(), first.end()));
    // In this season team p drives cars 2p - 1 and 2p, so for team 18 the first slot must show 35
    // and 36.
    EXPECT_EQ(game.bytes[0x25D38], 2 * p - 1);
    EXPECT_EQ(game.bytes[0x25D38 + 1], 2 * p);
    EXPECT_EQ(season.Teams, before.Teams);
  }
}

// An access must fit as a whole: four bytes at 98 would need offsets up to 101, and a word at 99
// would need offset 100, one past the end. A negative offset is refused too.
TEST(GameWriter, AFailedAccessPastTheEndIsAnIoFailure) {
  GameImage game{"short.exe", std::vector<std::uint8_t>(100)};
  std::array<std::uint8_t, 4> four{};
  EXPECT_THROW(WriteBytesAt(game, 98, four), platform::IoFailure);
  EXPECT_THROW(ReadWordAt(game, 99), platform::IoFailure);
  EXPECT_THROW(WriteByteAt(game, -1, 0), platform::IoFailure);
  // The last position where a word fits, bytes 98 and 99. The low byte goes first, so 0x34 is at
  // 98.
  WriteWordAt(game, 98, 0x1234);
  EXPECT_EQ(ReadWordAt(game, 98), 0x1234);
  EXPECT_EQ(ReadByteAt(game, 98), 0x34);
}

}  // namespace
}  // namespace vlm
