// A small season for the command tests, and a data directory to put it in.
#pragma once

#include <filesystem>
#include <string>

#include "season/season.h"
#include "support/test_support.h"

namespace vlm::test {

// Team 1 "Alpha"/"Ford", 716 hp, drivers "Damon Hill" (39-37) and "Jo Bloggs"
// (5-40); team 2 "Beta Racing"/"Hart" with only its second car on, driver
// "Ann Other" (12-3); car colour slot s of team 1 is 100 + s, helmet slot s
// of driver 1 is 150 + s, of driver 2 is 170 + s; options 800 hp, grip 7.
inline Season FixtureSeason() {
  Season season;
  auto name = [](std::span<std::uint8_t> field, std::string_view text) { TextToField(text, field); };
  name(season.Teams[1].TeamName, "Alpha");
  name(season.Teams[1].EngineName, "Ford");
  season.Teams[1].Horsepower = 716;
  season.Teams[1].FirstCar = 1;
  season.Teams[1].SecondCar = 2;
  for (std::size_t s = 0; s < 16; ++s) {
    season.Teams[1].CarColours[s] = static_cast<std::uint8_t>(100 + s);
    season.Drivers[1].HelmetColours[s] = static_cast<std::uint8_t>(150 + s);
    season.Drivers[2].HelmetColours[s] = static_cast<std::uint8_t>(170 + s);
  }
  name(season.Drivers[1].DriverName, "Damon Hill");
  season.Drivers[1].RatingA = 39;
  season.Drivers[1].RatingB = 37;
  name(season.Drivers[2].DriverName, "Jo Bloggs");
  season.Drivers[2].RatingA = 5;
  season.Drivers[2].RatingB = 40;
  name(season.Teams[2].TeamName, "Beta Racing");
  name(season.Teams[2].EngineName, "Hart");
  season.Teams[2].Horsepower = 650;
  season.Teams[2].SecondCar = 4;
  name(season.Drivers[4].DriverName, "Ann Other");
  season.Drivers[4].RatingA = 12;
  season.Drivers[4].RatingB = 3;
  season.Teams[19].Horsepower = 800;
  season.Teams[20].Horsepower = 7;
  return season;
}

inline void WriteSeason(const std::filesystem::path& path, const Season& season) {
  const SeasonImage image = MakeSeasonImage(season);
  WriteBytes(path, std::vector<std::uint8_t>(image.begin(), image.end()));
}

// The /s report of FixtureSeason, worked out by hand from the layout.
inline std::string FixtureReport(const std::string& path) {
  const std::string blanks36(36, ' ');
  std::string report = "  File   : " + path + "\r\n" + "  BHP    : 800\r\n" + "  AI-Grip: 7\r\n" + "\r\n";
  report += "   Alpha Ford                716     1 Damon Hill            (39-37)\r\n";
  report += blanks36 + " 2 Jo Bloggs             ( 5-40)\r\n";
  report += "   Beta Racing Hart          650\r\n";
  report += blanks36 + " 4 Ann Other             (12- 3)\r\n";
  for (int i = 3; i <= 18; ++i) report += std::string(29, ' ') + "  0\r\n";
  return report;
}

}  // namespace vlm::test
