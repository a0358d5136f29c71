// The controls: layout, the two bevelled boxes, drawing an entry in its
// current look, hit-testing, tracking a press and waiting for every button up.
#include "editor/buttons.h"

#include <cstdlib>

#include "tables/button_table.h"
#include "video/mouse.h"
#include "video/screen.h"
#include "video/text.h"

namespace vlm {

std::array<ButtonEntry, ButtonEntries + 1> ButtonTable = BuiltInButtonTable;

ButtonEntry& Button(int n) { return ButtonTable.at(static_cast<std::size_t>(n)); }

namespace {

constexpr int PanelBox = 0, PushButton = 1;
constexpr int Up = 0, Down = 1;
constexpr int DarkEdge = 38, LightEdge = 46;
constexpr int CaptionShadow = 41, CaptionColour = 47;
constexpr int Face = 43, PressedFace = 42;
constexpr int StandardHeight = 12;  // bottom - top of every box

void DrawCaption(const ButtonEntry& b, int shift) {
  DrawText(b.captionX + shift, b.captionY + shift, b.caption, CaptionShadow);
  DrawText(b.captionX + shift + 1, b.captionY + shift + 1, b.caption, CaptionColour);
}

}  // namespace

void LayoutEntry(ButtonEntry& b) {
  const int w = TextWidth(b.caption);
  b.captionX = b.left + (b.right - b.left - w) / 2;  // C++ division truncates towards zero
  b.captionY = b.top + 2;
  b.bottom = b.top + (b.bottom == 0 ? StandardHeight : b.bottom);
}

void LayoutButtons() {
  for (int n = 1; n <= ButtonEntries; ++n) LayoutEntry(Button(n));
}

namespace {

// A filled box, its bottom and right edges drawn first, its top and left edges
// last (so the corners top-right and bottom-left take the top-left colour).
void DrawBevelledBox(int x1, int y1, int x2, int y2, int face, int bottom_right, int top_left) {
  SetPenColour(face);
  FillRectangle(x1, y1, x2, y2);
  SetPenColour(bottom_right);
  HLine(x1, x2, y2);
  VLine(x2, y1, y2);
  SetPenColour(top_left);
  HLine(x1, x2, y1);
  VLine(x1, y1, y2);
}

}  // namespace

void DrawRaisedBox(int x1, int y1, int x2, int y2, int face) {
  DrawBevelledBox(x1, y1, x2, y2, face, DarkEdge, LightEdge);
}

void DrawSunkenBox(int x1, int y1, int x2, int y2, int face) {
  DrawBevelledBox(x1, y1, x2, y2, face, LightEdge, DarkEdge);
}

void DrawButton(int n) { DrawEntry(Button(n)); }

void DrawEntry(const ButtonEntry& b) {
  if (b.kind == PushButton && b.state == Down) {
    DrawSunkenBox(b.left, b.top, b.right, b.bottom, PressedFace);
    DrawCaption(b, 1);
  } else if (b.kind == PanelBox && b.state == Down) {
    DrawSunkenBox(b.left, b.top, b.right, b.bottom, Face);
    DrawCaption(b, 0);
  } else if ((b.kind == PanelBox || b.kind == PushButton) && b.state == Up) {
    DrawRaisedBox(b.left, b.top, b.right, b.bottom, Face);
    DrawCaption(b, 0);
  }
}

void DrawHeldDown(int n) {
  ButtonEntry& b = Button(n);
  b.state = Down;
  DrawButton(n);
  b.state = Up;
}

bool PointerOn(const ButtonEntry& b) {
  const int hw = (b.right - b.left) / 2;
  const int hh = (b.bottom - b.top) / 2;
  // Centre and half sizes truncate, so an odd-width box loses its rightmost column.
  return std::abs(MouseX() - (b.left + hw)) <= hw && std::abs(MouseY() - (b.top + hh)) <= hh;
}

int ButtonAt(int first) {
  // The pointer is read afresh for every entry tested.
  for (int a = first < 1 ? 1 : first; a <= ButtonEntries; ++a) {
    if (PointerOn(Button(a))) return a;
  }
  return 0;
}

bool PressEntry(ButtonEntry& b) {
  b.state = Down;
  HidePointer();
  DrawEntry(b);
  ShowPointer();
  WaitForNoButtons();
  b.state = Up;
  HidePointer();
  DrawEntry(b);
  ShowPointer();
  return PointerOn(b);
}

bool PressButton(int n) {
  PressEntry(Button(n));
  return ButtonAt(n) == n;
}

void WaitForNoButtons() {
  while (MouseButtons() != 0) {
  }
}

}  // namespace vlm
