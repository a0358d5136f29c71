// Painting: the clicked part of the shown team's car or suit, or of a driver's
// helmet, takes the selected colour and is drawn again on the screen.
#include <cstddef>

#include "editor/pictures.h"
#include "season/season.h"
#include "video/mouse.h"
#include "video/screen.h"

namespace vlm {

namespace {

bool IsSlot(int slot) { return slot >= 0 && slot < 16; }
bool IsTeam(int team) { return team >= 1 && team <= RealTeams; }
bool IsDriver(int driver) { return driver >= 1 && driver <= DriverRecords; }

// Runs a drawing on the screen with the pointer hidden, leaving DrawTarget as it was.
template <typename Draw>
void OnScreen(Draw draw) {
  std::uint8_t* const target = DrawTarget;
  DrawTarget = ScreenSurface();
  HidePointer();
  draw();
  ShowPointer();
  DrawTarget = target;
}

}  // namespace

void PaintSideSlot(int team, int slot) {
  // Slot 0 is not drawn; slot 10 is drawn but not paintable.
  if (!IsTeam(team) || !IsSlot(slot) || slot == 0 || slot == 10) return;
  OnScreen([&] { DrawSideSlot(slot, SelectedColour); });
  TheSeason.Teams[static_cast<std::size_t>(team)].CarColours[static_cast<std::size_t>(slot)] = SelectedColour;
}

void PaintSuitSlot(int team, int slot) {
  if (!IsTeam(team)) return;
  if (slot != 3 && slot != 4 && slot != 5 && slot != 6 && slot != 11) return;
  OnScreen([&] { DrawSuitSlot(slot, SelectedColour); });
  TheSeason.Teams[static_cast<std::size_t>(team)].SuitColours[static_cast<std::size_t>(slot)] = SelectedColour;
}

void PaintHelmetSlot(int driver, int slot, HelmetPlace place) {
  // Slot 0 is the visor and slot 1 is not part of the picture.
  if (!IsDriver(driver) || !IsSlot(slot) || slot == 0 || slot == 1) return;
  DriverEntry& entry = TheSeason.Drivers[static_cast<std::size_t>(driver)];
  entry.HelmetColours[static_cast<std::size_t>(slot)] = SelectedColour;
  OnScreen([&] { DrawHelmet(entry.HelmetColours, place); });
}

}  // namespace vlm
