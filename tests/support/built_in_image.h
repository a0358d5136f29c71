// The built-in season as a season image, for tests that start from it.
#pragma once

#include "season/season.h"

namespace vlm::test {

inline SeasonImage BuiltInImage() {
  Season season;
  LoadBuiltInSeason(season);
  return MakeSeasonImage(season);
}

}  // namespace vlm::test
