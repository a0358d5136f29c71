// A season written into a synthetic game with /m and read back with /c.
//
// It comes back the same, except where the game cannot carry it:
// - the player team comes back as record 1, with its drivers, and team 1 in the
//   player team's record: the game keeps the player team in its first slot;
// - records 19 and 20 hold options, not teams: the game has no car or suit
//   colours for them, so theirs are whatever the game holds at those positions;
// - drivers 37..40 have no helmet colours or ratings in the game, and their car
//   bytes decide who comes back: record 19's first driver is the driver its
//   driving-aid bits lead to, 38 and 39 (cars off) come back blank, and 40 holds
//   only the 15 bytes of custom colours.
#include <gtest/gtest.h>

#include <numeric>
#include <utility>

#include "support/game_fixture.h"

namespace vlm {
namespace {

// The names file for a season, built here byte by byte.
std::vector<std::uint8_t> ExpectedNamesFile(const Season& s) {
  std::vector<std::uint8_t> out;
  const auto team = [&](std::size_t t) -> const TeamEntry& {
    return t == 1 ? s.Teams[s.PlayerTeam] : t == s.PlayerTeam ? s.Teams[1] : s.Teams[t];
  };
  for (std::size_t d = 1; d <= 40; ++d)
    out.insert(out.end(), s.Drivers[d].DriverName.begin(), s.Drivers[d].DriverName.end());
  for (std::size_t t = 1; t <= 20; ++t) out.insert(out.end(), team(t).TeamName.begin(), team(t).TeamName.end());
  for (std::size_t t = 1; t <= 20; ++t) out.insert(out.end(), team(t).EngineName.begin(), team(t).EngineName.end());
  std::uint16_t sum = 0, rotating = 0;
  for (const std::uint8_t b : out) {
    sum = static_cast<std::uint16_t>(sum + b);
    rotating = static_cast<std::uint16_t>(((rotating << 3) | (rotating >> 13)) + b);
  }
  for (const std::uint16_t v : {sum, rotating}) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  return out;
}

Season ExpectedBack(const Season& original, const std::vector<std::uint8_t>& game, const GameLayoutOffsets& o) {
  Season e = original;
  const std::size_t p = original.PlayerTeam;
  std::swap(e.Teams[1], e.Teams[p]);
  e.Teams[1].FirstCar = 1;
  e.Teams[1].SecondCar = 2;
  e.Teams[p].FirstCar = static_cast<std::uint8_t>(2 * p - 1);
  e.Teams[p].SecondCar = static_cast<std::uint8_t>(2 * p);
  std::swap(e.Drivers[1], e.Drivers[2 * p - 1]);
  std::swap(e.Drivers[2], e.Drivers[2 * p]);
  for (std::size_t t = 19; t <= 20; ++t) {
    std::copy_n(game.begin() + o.carColoursOffset + 16 * (t - 1), 16, e.Teams[t].CarColours.begin());
    std::copy_n(game.begin() + o.suitColoursOffset + 16 * (t - 1), 16, e.Teams[t].SuitColours.begin());
  }
  const std::uint8_t aids = e.Teams[19].FirstCar;  // above 40 it leads to the blank record
  e.Drivers[37] = aids <= 40 ? e.Drivers[aids] : DriverEntry{};
  e.Drivers[38] = DriverEntry{};
  e.Drivers[39] = DriverEntry{};
  e.Drivers[40] = DriverEntry{};
  std::copy_n(original.Drivers[40].HelmetColours.begin(), 15, e.Drivers[40].HelmetColours.begin());
  return e;
}

TEST(GameRoundTrip, SeasonComesBackThroughTheGameAndTheNamesFile) {
  const struct {
    int variant;
    std::uint8_t player_team;
    std::int16_t horsepower, grip;
    std::uint8_t aids;
  } cases[] = {
      {1, 1, 716, 1, 0x00},
      {2, 4, 1000, 37, 0x05},
      {3, 18, 450, 100, 0x3F},
      {1, 7, 1400, 2, 0x2A},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variant * 100 + c.player_team);
    const Season original = test::MakeDistinctSeason(c.player_team, c.horsepower, c.grip, c.aids);
    test::GameWorkplace w(original, c.variant);
    const auto m = w.Run({"/m", "s", "game", "names.dat"});
    ASSERT_EQ(m.exit_code, 0) << m.err;
    const auto names = test::ReadBytes(w / "names.dat");
    const auto want_names = ExpectedNamesFile(original);
    EXPECT_EQ(names, want_names) << "first difference at " << test::FirstDifference(names, want_names);

    const auto r = w.Run({"/c", "back", "game", "names.dat"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const auto game = test::ReadBytes(w / "game.exe");
    const auto want =
        test::SeasonFileBytes(ExpectedBack(original, game, test::LayoutOf[static_cast<std::size_t>(c.variant)]));
    const auto got = test::ReadBytes(w / "data/back.vlm");
    EXPECT_EQ(got, want) << "first difference at " << test::FirstDifference(got, want);
  }
}

TEST(GameRoundTrip, SwitchedOffCarsComeBackOffWithBlankDrivers) {
  Season original = test::MakeDistinctSeason(1);
  original.Teams[5].SecondCar = 0;
  test::GameWorkplace w(original, 2);
  ASSERT_EQ(w.Run({"/m", "s", "game", "names.dat"}).exit_code, 0);
  ASSERT_EQ(w.Run({"/c", "back", "game", "names.dat"}).exit_code, 0);
  const auto back = test::ReadBytes(w / "data/back.vlm");
  const std::size_t record5 = 146 * 4;
  EXPECT_EQ(back[record5 + 61], 0) << "second car of team 5 stays off";
  EXPECT_TRUE(
      std::all_of(back.begin() + record5 + 104, back.begin() + record5 + 146, [](std::uint8_t b) { return b == 0; }));
}

}  // namespace
}  // namespace vlm
