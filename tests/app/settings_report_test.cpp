// The /s report's lines, column for column.
#include "app/settings_report.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vlm {
namespace {

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// Splits at CR LF and keeps empty lines, so a test can index a line by its place in the report. A
// bare LF would stay inside its line and break the comparison there. Text after the last CR LF is
// not returned, but it fails the check below.
std::vector<std::string> Lines(const std::string& report) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const auto end = report.find("\r\n", start);
    if (end == std::string::npos) break;
    lines.push_back(report.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(start, report.size()) << "text after the last CR LF";
  return lines;
}

void Driver(Season& season, int record, std::string_view name, int a, int b) {
  DriverEntry& driver = season.Drivers[static_cast<std::size_t>(record)];
  TextToField(name, driver.DriverName);
  driver.RatingA = static_cast<std::uint8_t>(a);
  driver.RatingB = static_cast<std::uint8_t>(b);
}

// `first` and `second` are driver record numbers, and 0 leaves that car out of the report.
// Horsepower is stored signed, so the fixture's -5 stays negative.
void Team(Season& season, int i, std::string_view name, std::string_view engine, int hp, int first, int second) {
  TeamEntry& team = season.Teams[static_cast<std::size_t>(i)];
  TextToField(name, team.TeamName);
  TextToField(engine, team.EngineName);
  team.Horsepower = static_cast<std::int16_t>(hp);
  team.FirstCar = static_cast<std::uint8_t>(first);
  team.SecondCar = static_cast<std::uint8_t>(second);
}

class SettingsReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    season.PlayersHorsepower = 716;
    season.ComputerCarsGrip = 1;
    Team(season, 1, "Alpha", "Ford", 716, 1, 2);
    Driver(season, 1, "Damon Hill", 39, 37);
    Driver(season, 2, "X", 5, 40);
    // 12-character names, four-digit horsepower, only the second car on.
    Team(season, 2, "ABCDEFGHIJKL", "MNOPQRSTUVWX", 1400, 0, 4);
    Driver(season, 3, "not listed", 1, 1);
    Driver(season, 4, "Twenty-two characters!", 0, 0);
    // Negative horsepower, no cars at all.
    Team(season, 3, "", "", -5, 0, 0);
  }
  Season season;
};

TEST_F(SettingsReportTest, HeaderThenOneOrTwoLinesPerTeam) {
  const auto lines = Lines(SettingsReport(season, "/x/data/s.vlm"));
  // Four header lines, two for team 1, two for team 2, one for team 3 and one for each of the 15
  // teams SetUp leaves alone: 24 in all.
  ASSERT_EQ(lines.size(), 4u + 2 + 2 + 1 + 15);
  EXPECT_EQ(lines[0], "  File   : /x/data/s.vlm");
  EXPECT_EQ(lines[1], "  BHP    : 716");
  EXPECT_EQ(lines[2], "  AI-Grip: 1");
  EXPECT_EQ(lines[3], "");
  // 3 blanks, 10 characters of names and 16 blanks make 29. The horsepower then ends at 32 and the
  // car number at 38. The driver's name is padded to 22, here 10 + 12.
  EXPECT_EQ(lines[4], "   Alpha Ford" + Blanks(16) + "716" + Blanks(4) + " 1 Damon Hill" + Blanks(12) + "(39-37)");
  EXPECT_EQ(lines[5], Blanks(36) + " 2 X" + Blanks(21) + "( 5-40)");
  // With the first car off, the team's line stops after the horsepower and car 4 follows on its
  // own line. A fourth digit runs on to the right.
  EXPECT_EQ(lines[6], "   ABCDEFGHIJKL MNOPQRSTUVWX 1400");
  EXPECT_EQ(lines[7], Blanks(36) + " 4 Twenty-two characters!( 0- 0)");
  EXPECT_EQ(lines[8], Blanks(3 + 26) + " -5");
  for (std::size_t k = 9; k < lines.size(); ++k) EXPECT_EQ(lines[k], Blanks(29) + "  0") << k;
}

TEST_F(SettingsReportTest, ColumnsAreWhereTheLayoutPutsThem) {
  const auto lines = Lines(SettingsReport(season, "p"));
  // 0-based: horsepower in columns 30..32, car number 37..38, name from 40, "(" at 62.
  EXPECT_EQ(lines[4].substr(29, 3), "716");
  EXPECT_EQ(lines[4].substr(36, 2), " 1");
  EXPECT_EQ(lines[4].substr(39, 10), "Damon Hill");
  EXPECT_EQ(lines[4][61], '(');
  EXPECT_EQ(lines[4].size(), 68u);
  EXPECT_EQ(lines[6][28], ' ');  // 12 + 12 characters end in column 28
}

TEST_F(SettingsReportTest, CarNumbersAreTheSlotsAndNamesComeFromTheRecords) {
  // The first car leads to driver record 7 (not the team's own); a number
  // past the table leads to the blank record.
  season.Teams[1].FirstCar = 7;
  season.Teams[1].SecondCar = 200;
  Driver(season, 7, "Elsewhere", 11, 12);
  const auto lines = Lines(SettingsReport(season, "p"));
  // The printed number stays 1 although the record is 7: it follows from the team's position, and
  // the record supplies just the name and ratings.
  EXPECT_EQ(lines[4], "   Alpha Ford" + Blanks(16) + "716" + Blanks(4) + " 1 Elsewhere" + Blanks(13) + "(11-12)");
  EXPECT_EQ(lines[5], Blanks(36) + " 2 " + Blanks(22) + "( 0- 0)");
}

}  // namespace
}  // namespace vlm
