// The data side of the exchange dialogs: swapping two drivers' records, and
// two teams' records together with the drivers who sit in them.
#include <utility>

#include "editor/dialogs.h"
#include "season/season.h"

namespace vlm {

void ExchangeDrivers(int a, int b) {
  std::swap(TheSeason.Drivers.at(static_cast<std::size_t>(a)), TheSeason.Drivers.at(static_cast<std::size_t>(b)));
}

// Swaps two teams' data and their drivers; each slot keeps its own car
// numbers, and the player team follows its team.
void ExchangeTeams(int a, int b) {
  auto& team_a = TheSeason.Teams.at(static_cast<std::size_t>(a));
  auto& team_b = TheSeason.Teams.at(static_cast<std::size_t>(b));
  std::swap(team_a, team_b);
  std::swap(team_a.FirstCar, team_b.FirstCar);
  std::swap(team_a.SecondCar, team_b.SecondCar);
  // A stray car number above 40 from a loaded file stands for the blank
  // record, which must stay blank, so no driver moves through it.
  if (SeatsADriver(team_a.FirstCar) && SeatsADriver(team_b.FirstCar)) ExchangeDrivers(team_a.FirstCar, team_b.FirstCar);
  if (SeatsADriver(team_a.SecondCar) && SeatsADriver(team_b.SecondCar)) {
    ExchangeDrivers(team_a.SecondCar, team_b.SecondCar);
  }
  if (TheSeason.PlayerTeam == a) {
    TheSeason.PlayerTeam = static_cast<std::uint8_t>(b);
  } else if (TheSeason.PlayerTeam == b) {
    TheSeason.PlayerTeam = static_cast<std::uint8_t>(a);
  }
}

}  // namespace vlm
