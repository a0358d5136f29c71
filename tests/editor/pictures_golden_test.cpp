// The pictures of the built-in season's first team, compared with a stored
// picture (support/golden.h; VELMARIN_REFRESH_GOLDENS=1 writes it anew).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "editor/pictures.h"
#include "pictures_support.h"
#include "platform/pc/adapter.h"
#include "season/season.h"
#include "support/golden.h"
#include "tables/tables.h"
#include "video/screen.h"

namespace vlm {
namespace {

using test::ScratchSurface;

// The surface's palette indices in the start-up palette's colours.
std::vector<std::uint32_t> InStartupColours(const std::vector<std::uint8_t>& pixels) {
  std::vector<std::uint32_t> argb;
  argb.reserve(pixels.size());
  for (const std::uint8_t p : pixels) {
    const std::size_t at = 3 * std::size_t{p};
    argb.push_back(0xFF000000u | std::uint32_t{platform::Dac6To8(StartupPalette[at])} << 16 |
                   std::uint32_t{platform::Dac6To8(StartupPalette[at + 1])} << 8 |
                   platform::Dac6To8(StartupPalette[at + 2]));
  }
  return argb;
}

TEST(PicturesGolden, BuiltInTeamOneLooksAsStored) {
  Season& season = TheSeason;
  LoadBuiltInSeason(season);
  const TeamEntry& team = season.Teams[1];

  ScratchSurface surface(0);
  // The panels the pictures stand on, as the main screen has them.
  SetPenColour(12);
  FillRectangle(0, 76, 241, 125);
  FillRectangle(24, 141, 102, 199);
  FillRectangle(186, 141, 264, 199);
  DrawSideView(team.CarColours);
  DrawSuitFigure(team.SuitColours);
  DrawHelmet(season.DriverOfCar(team.FirstCar).HelmetColours, HelmetPlace::Left);
  DrawHelmet(season.DriverOfCar(team.SecondCar).HelmetColours, HelmetPlace::Right);

  EXPECT_TRUE(test::MatchesGolden(test::GoldenPath("editor", "pictures_team1"), InStartupColours(surface.Bytes())));
}

}  // namespace
}  // namespace vlm
