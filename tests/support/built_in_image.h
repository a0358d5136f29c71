// The built-in season as a season image, for tests that start from it.
#pragma once

#include <string>

#include "season/season.h"

namespace vlm::test {

inline SeasonImage BuiltInImage() {
  Season season;
  LoadBuiltInSeason(season);
  return MakeSeasonImage(season);
}

// The built-in season with team 1 renamed, as a save of it writes it.
inline SeasonImage BuiltInImageWithTeam(const std::string& team) {
  Season season;
  LoadBuiltInSeason(season);
  TextToField(team, season.Teams[1].TeamName);
  PackSeason(season);
  return MakeSeasonImage(season);
}

}  // namespace vlm::test
