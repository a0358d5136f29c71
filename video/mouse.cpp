#include "video/mouse.h"

namespace vlm {

void ResetMouse() { platform::MouseReset(); }
void ShowPointer() { platform::MouseShow(); }
void HidePointer() { platform::MouseHide(); }

// Each reading is a driver call of its own, as on the real driver.
int MouseX() {
  int x = 0, y = 0;
  std::uint16_t buttons = 0;
  platform::MouseQuery(x, y, buttons);
  platform::MousePositionRead();
  return ScreenXFromDriver(x);
}

int MouseY() {
  int x = 0, y = 0;
  std::uint16_t buttons = 0;
  platform::MouseQuery(x, y, buttons);
  platform::MousePositionRead();
  return y;
}

int MouseButtons() {
  int x = 0, y = 0;
  std::uint16_t buttons = 0;
  platform::MouseQuery(x, y, buttons);
  platform::MouseButtonsRead();
  return buttons;
}

// Position first, then the ranges, as the driver's functions 4, 7 and 8.
void SetMouseArea(int xmin, int ymin, int xmax, int ymax, int x, int y) {
  platform::MouseSetPosition(DriverXFromScreen(x), y);
  platform::MouseSetHorizontalRange(DriverXFromScreen(xmin), DriverXFromScreen(xmax));
  platform::MouseSetVerticalRange(ymin, ymax);
}

void SetPointerShape(const platform::PointerMask& shape) { platform::MouseSetShape(shape); }

}  // namespace vlm
