// The pieces of the /e command: file contents, base names, the team number.
#include "app/colour_export.h"

#include <gtest/gtest.h>

namespace vlm {
namespace {

// Checks the byte layout of the two colour files, the file name taken from a team or driver name,
// and the reading of the team number. Both layouts are a four-letter tag and sixteen colour bytes.
// Slots are filled with a base plus their own number, so each expected byte tells which slot it
// came from: 107 is car slot 7, which is written three times, while slots 0, 9 and 10 are not
// written.
TEST(ColourFiles, CarFileTakesTheSlotsInTheGamesOrder) {
  TeamEntry team;
  for (std::size_t s = 0; s < 16; ++s) team.CarColours[s] = static_cast<std::uint8_t>(100 + s);
  const ColourFile expected = {'Q', 'X', 'C', 'A', 107, 107, 103, 107, 104, 106,
                               115, 105, 105, 101, 113, 114, 112, 102, 108, 111};
  EXPECT_EQ(CarColourFile(team), expected);
}

TEST(ColourFiles, HelmetFileTakesAllSixteenSlots) {
  DriverEntry driver;
  for (std::size_t s = 0; s < 16; ++s) driver.HelmetColours[s] = static_cast<std::uint8_t>(200 + s);
  const ColourFile expected = {'Q', 'X', 'H', 'L', 200, 201, 202, 203, 204, 205,
                               206, 207, 208, 209, 210, 211, 212, 213, 214, 215};
  EXPECT_EQ(HelmetColourFile(driver), expected);
}

// Without a blank the whole name is used; later blanks stay. "a ../../etc/x" loses "a ", is cut to
// "../../et", and its slashes become underscores.
TEST(ExportBaseName, PartAfterTheFirstBlankCutToEight) {
  struct Case {
    const char* name;
    const char* base;
  } cases[] = {
      {"Williams", "Williams"},
      {"Scuderia-Italia", "Scuderia"},
      {"Damon Hill", "Hill"},
      {"Michael Schumacher", "Schumach"},
      {"Andrea de Cesaris", "de Cesar"},
      {"Hill ", ""},
      {"", ""},
      {" no team", "no team"},
      {"a ../../etc/x", ".._.._et"},  // separators made safe
      {"x C:\\evil", "C__evil"},
  };
  for (const Case& c : cases) EXPECT_EQ(ExportBaseName(c.name), c.base) << c.name;
}

// A sign is accepted and the range is not checked here, so 0 and -3 come back as values. The last
// case is too large for a long.
TEST(ParseTeamNumber, OnlyWholeDecimalNumbers) {
  struct Case {
    const char* text;
    std::optional<long> value;
  } cases[] = {
      {"4", 4},
      {"18", 18},
      {"0", 0},
      {"-3", -3},
      {"+7", 7},
      {"", std::nullopt},
      {"four", std::nullopt},
      {"4x", std::nullopt},
      {" 4", std::nullopt},
      {"4.0", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseTeamNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace vlm
