/*
 * Fills a season from the season image built into the program.
 */
#include "season/season.h"
#include "tables/tables.h"

namespace vlm {

void LoadBuiltInSeason(Season& season) { LoadSeasonImage(season, BuiltInSeasonImage()); }

}  // namespace vlm
