// What the built-in 1994 season promises about itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "season/season.h"
#include "tables/tables.h"

namespace vlm {
namespace {

class BuiltInSeason : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set to a team other than the built-in one, so that finding 4 afterwards proves that loading
    // sets the player's team.
    season.PlayerTeam = 1;
    LoadBuiltInSeason(season);
  }
  Season season;
  // Teams and drivers are counted from 1, as in the records; index 0 is a blank record that no
  // slot uses.
  const TeamEntry& Team(int i) const { return season.Teams[static_cast<std::size_t>(i)]; }
  const DriverEntry& Driver(int k) const { return season.Drivers[static_cast<std::size_t>(k)]; }
};

TEST_F(BuiltInSeason, FifteenTeamsAndThreeEmptySlots) {
  for (int i = 1; i <= RealTeams; ++i) {
    const bool empty = i == 8 || i == 9 || i == 18;
    const std::string name = FieldToText(Team(i).TeamName);
    if (empty) {
      EXPECT_EQ(name, " no team") << i;
      EXPECT_EQ(Team(i).FirstCar, 0) << i;
      EXPECT_EQ(Team(i).SecondCar, 0) << i;
    } else {
      EXPECT_NE(name, " no team") << i;
      EXPECT_FALSE(name.empty()) << i;
      EXPECT_FALSE(FieldToText(Team(i).EngineName).empty()) << i;
      // Car numbers follow from the slot: team 4 has cars 7 and 8. The empty slots keep their
      // place in this count, so the numbers have gaps there.
      EXPECT_EQ(Team(i).FirstCar, 2 * i - 1) << i;
      EXPECT_EQ(Team(i).SecondCar, 2 * i) << i;
      EXPECT_GE(Team(i).Horsepower, 450) << i;
      EXPECT_LE(Team(i).Horsepower, 999) << i;
    }
    // Every slot has its two drivers, also the empty ones.
    EXPECT_FALSE(FieldToText(Driver(2 * i - 1).DriverName).empty()) << i;
    EXPECT_FALSE(FieldToText(Driver(2 * i).DriverName).empty()) << i;
  }
}

TEST_F(BuiltInSeason, McLarenIsRecordFourAndThePlayerTeam) {
  EXPECT_EQ(FieldToText(Team(4).TeamName), "McLaren");
  EXPECT_EQ(season.PlayerTeam, 4);
  for (int i = 1; i <= TeamRecords; ++i) {
    if (i != 4) {
      EXPECT_NE(FieldToText(Team(i).TeamName), "McLaren") << i;
    }
  }
}

TEST_F(BuiltInSeason, RatingsAreAllDifferentWithinEachSet) {
  // The values are 1 to 30 and 35 to 40, which makes 36; 31 to 34 are not used.
  std::set<int> expected;
  for (int r = 1; r <= 30; ++r) expected.insert(r);
  for (int r = 35; r <= 40; ++r) expected.insert(r);
  std::multiset<int> a, b;
  for (int k = 1; k <= 36; ++k) {
    a.insert(Driver(k).RatingA);
    b.insert(Driver(k).RatingB);
  }
  // 36 drivers over 36 distinct values: no value is used twice.
  EXPECT_EQ(std::set<int>(a.begin(), a.end()), expected);
  EXPECT_EQ(std::set<int>(b.begin(), b.end()), expected);
  EXPECT_EQ(a.size(), 36u);
  EXPECT_EQ(b.size(), 36u);
}

TEST_F(BuiltInSeason, SharedColourSlotsHoldTheSameValuesInEveryTeam) {
  // The slots left out, 3 to 6 and 11, are the ones in which teams may differ.
  constexpr int kFixedSuitSlots[] = {0, 1, 2, 7, 8, 9, 10, 12, 13, 14, 15};
  for (int i = 2; i <= RealTeams; ++i) {
    EXPECT_EQ(Team(i).CarColours[0], Team(1).CarColours[0]) << i;
    for (int slot : kFixedSuitSlots) {
      EXPECT_EQ(Team(i).SuitColours[static_cast<std::size_t>(slot)],
                Team(1).SuitColours[static_cast<std::size_t>(slot)])
          << i << " slot " << slot;
    }
  }
  for (int k = 1; k <= 36; ++k) {
    EXPECT_EQ(Driver(k).HelmetColours[0], 0) << k;
    EXPECT_EQ(Driver(k).HelmetColours[1], 1) << k;
  }
}

TEST_F(BuiltInSeason, OptionRecordsHoldOnlyTheOptionsAndCustomColours) {
  // Records 19 and 20 are no teams but reuse the team fields for options: the horsepower of 19 is
  // the player's, that of 20 is the computer cars' grip, and the first car of 19 holds the driving
  // aids as bits. Here the value 2 switches on only entry 2 of DrivingAids.
  TeamEntry record19;
  record19.Horsepower = 716;
  record19.FirstCar = 2;
  TeamEntry record20;
  record20.Horsepower = 1;
  EXPECT_EQ(Team(19), record19);
  EXPECT_EQ(Team(20), record20);
  EXPECT_EQ(season.PlayersHorsepower, 716);
  EXPECT_EQ(season.ComputerCarsGrip, 1);
  EXPECT_EQ(season.DrivingAids, (std::array<std::uint8_t, 7>{0, 0, 1, 0, 0, 0, 0}));
  for (int k = 37; k <= 39; ++k) EXPECT_EQ(Driver(k), DriverEntry{}) << k;
  // The 15 custom colour bytes are checked and then zeroed in this copy, so that the comparison
  // below shows the rest of the record, name and ratings included, to be blank.
  DriverEntry record40 = Driver(40);
  for (std::size_t b = 0; b < 15; ++b) {
    EXPECT_LE(record40.HelmetColours[b], 63) << b;  // 6-bit colour values
    record40.HelmetColours[b] = 0;
  }
  EXPECT_EQ(record40, DriverEntry{});
  EXPECT_NE(season.LoadedCustomColours[1], Rgb{});
}

TEST_F(BuiltInSeason, ImageIsTheSeasonFileLayout) {
  const auto image = BuiltInSeasonImage();
  // 20 records of 146 bytes each.
  EXPECT_EQ(image.size(), 2920u);
  EXPECT_EQ(image[146 * 3], 'M');  // record 4's team name
  // Record 19 starts at 18 * 146 = 2628 and its horsepower lies 58 bytes in, low byte first: 716
  // is stored as 204, then 2. Its first car follows at 2688, and record 20 has its horsepower at
  // 2774 + 58 = 2832.
  EXPECT_EQ(image[2686], 716 & 0xFF);
  EXPECT_EQ(image[2687], 716 >> 8);
  EXPECT_EQ(image[2688], 2);
  EXPECT_EQ(image[2832], 1);
  // Writing the loaded season out again must give back the built-in image byte for byte.
  EXPECT_TRUE(std::equal(image.begin(), image.end(), MakeSeasonImage(season).begin()));
}

TEST_F(BuiltInSeason, LoadReplacesAnEarlierSeasonButNotTheBlankRecord) {
  Season other;
  TextToField("Somebody", other.Teams[1].TeamName);
  // Values the built-in season doesn't have, so a field that loading skipped would show up as a
  // difference.
  other.Drivers[3].RatingA = 99;
  LoadBuiltInSeason(other);
  EXPECT_EQ(other.Teams, season.Teams);
  EXPECT_EQ(other.Drivers[3], season.Drivers[3]);
  EXPECT_EQ(other.Drivers[0], DriverEntry{});
}

}  // namespace
}  // namespace vlm
