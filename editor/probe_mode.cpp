// The colour probe: a left click on a picture part makes that part's colour
// the selected colour; Esc or the right button ends it.
#include "editor/buttons.h"
#include "editor/dialogs.h"
#include "editor/pictures.h"
#include "platform/pc/keyboard.h"
#include "season/season.h"
#include "tables/tables.h"
#include "video/mouse.h"

namespace vlm {

namespace {

constexpr int EscKey = 27;

// The colour of the picture part under (x, y), in the regions painting uses;
// -1 where there is none.
int ProbedColour(int x, int y) {
  const int slot = SlotAt(x, y);
  if (slot <= 0 || slot >= 16) return -1;
  const auto s = static_cast<std::size_t>(slot);
  const int team = TheSeason.CurrentTeam;
  const TeamEntry& entry = TheSeason.Teams.at(static_cast<std::size_t>(team));
  switch (PicturePartAt(x, y)) {
    case PicturePart::SideView:
      return entry.CarColours[s];
    case PicturePart::Suit:
      return entry.SuitColours[s];
    case PicturePart::FirstHelmet:
      return TheSeason.Drivers.at(static_cast<std::size_t>(2 * team - 1)).HelmetColours[s];
    case PicturePart::SecondHelmet:
      return TheSeason.Drivers.at(static_cast<std::size_t>(2 * team)).HelmetColours[s];
    case PicturePart::None:
      break;
  }
  return -1;
}

}  // namespace

void ProbeMode() {
  int last_key = -1;
  for (;;) {
    SetPointerShape(ProbePointer);
    for (;;) {
      const int buttons = MouseButtons();
      if (buttons == 1 || buttons == 2 || platform::KeyWaiting()) break;
    }
    if (MouseButtons() == 1) {
      const int x = MouseX();
      const int y = MouseY();
      const int colour = ProbedColour(x, y);
      if (colour >= 0) {
        HidePointer();
        MarkSelectedColour(colour);
        ShowPointer();
      }
      WaitForNoButtons();
    } else if (platform::KeyWaiting()) {
      last_key = platform::ReadKey();
    }
    if (last_key == EscKey || MouseButtons() == 2) break;
  }
  SetPointerShape(ArrowPointer);
  ShowPointer();
  WaitForNoButtons();
}

}  // namespace vlm
