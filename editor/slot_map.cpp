// The slot map: the three pictures drawn once, off-screen, with every part in
// its own slot number, so that a click finds its part by one byte read.
#include "editor/pictures.h"
#include "tables/picture_tables.h"
#include "video/screen.h"

namespace vlm {

void BuildSlotMap() {
  DrawTarget = SlotMap;
  ClearSurface(0);
  DrawSideView(IdentityColours);
  DrawSuitFigure(IdentityColours);
  DrawHelmet(IdentityColours, HelmetPlace::Left);
  DrawHelmet(IdentityColours, HelmetPlace::Right);
  DrawTarget = ScreenSurface();
}

int SlotAt(int x, int y) {
  if (SlotMap == nullptr || x < 0 || x >= 320 || y < 0 || y >= 200) return 0;
  return SlotMap[320 * y + x];
}

}  // namespace vlm
