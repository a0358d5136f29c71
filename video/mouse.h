// The mouse as the program sees it, in screen pixels (the driver's x halved).
// Every reading pumps the host's events.
#pragma once

#include <cstdint>

#include "platform/pc/mouse_driver.h"

namespace vlm {

void ResetMouse();
void ShowPointer();
void HidePointer();
int MouseX();
int MouseY();
int MouseButtons();  // 0 none, 1 left alone, 2 right alone, 3 both
void SetMouseArea(int xmin, int ymin, int xmax, int ymax, int x, int y);
void SetPointerShape(const platform::PointerMask& shape);

// Driver x to screen x and back.
constexpr int ScreenXFromDriver(int driver_x) { return static_cast<int>(static_cast<unsigned>(driver_x) >> 1); }
constexpr int DriverXFromScreen(int screen_x) { return 2 * screen_x; }

}  // namespace vlm
