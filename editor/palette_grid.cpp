// The palette panel at the top of the main screen: 32 x 8 swatches of all 256
// colours, the frame round the selected one, and picking a colour by a click.
#include "editor/buttons.h"
#include "editor/pictures.h"
#include "video/mouse.h"
#include "video/screen.h"

namespace vlm {

std::uint8_t SelectedColour = 0;

namespace {

constexpr int Columns = 32;
constexpr int Rows = 8;
constexpr int FrameColour = 9;
constexpr int PanelFace = 12;

int SwatchLeft(int colour) { return 10 * (colour % Columns); }
int SwatchTop(int colour) { return 7 * (colour / Columns) + 2; }

void DrawFrame(int colour, int pen) {
  SetPenColour(pen);
  Rectangle(SwatchLeft(colour), SwatchTop(colour), SwatchLeft(colour) + 9, SwatchTop(colour) + 7);
}

// Erases the old frame, selects, draws the new frame; on the screen, with the
// pointer hidden.
void MoveSelection(int colour) {
  std::uint8_t* const target = DrawTarget;
  DrawTarget = ScreenSurface();
  HidePointer();
  DrawFrame(SelectedColour, PanelFace);
  SelectedColour = static_cast<std::uint8_t>(colour);
  DrawFrame(SelectedColour, FrameColour);
  ShowPointer();
  DrawTarget = target;
}

}  // namespace

void DrawPaletteGrid() {
  DrawRaisedBox(0, 0, 319, 60, PanelFace);
  // The panel has no left and right edge lines, so erasing the frame of the
  // first or last column leaves no gap.
  SetPenColour(PanelFace);
  VLine(0, 1, 59);
  VLine(319, 1, 59);

  for (int c = 0; c < Columns * Rows; ++c) {
    const int x = SwatchLeft(c);
    const int y = SwatchTop(c);
    DrawRaisedBox(x + 1, y + 1, x + 8, y + 6, c);
    if (c == SelectedColour) DrawFrame(c, FrameColour);
  }

  // The colours the palette editor can change: flat, with a black frame.
  for (int c = 196; c <= 199; ++c) {
    const int x = SwatchLeft(c);
    SetPenColour(0);
    Rectangle(x + 1, 45, x + 8, 50);
    SetPenColour(c);
    FillRectangle(x + 1, 45, x + 8, 50);
    SetPenColour(0);
    Rectangle(x + 1, 45, x + 8, 50);
  }
}

// Only the 6 x 4 inner pixels of a swatch count; its raised edges do not.
void PickPaletteColour(int x, int y) {
  if (x < 0 || y < 0) return;
  const int k = (x - 2) / 10;
  const int j = (y - 4) / 7;
  if (x < 2 || y < 4 || k >= Columns || j >= Rows) return;
  const int dx = x - (10 * k + 2);
  const int dy = y - (7 * j + 4);
  if (dx > 5 || dy > 3) return;
  // The screen pixel there shows colour 32j + k.
  MoveSelection(Columns * j + k);
}

void MarkSelectedColour(int colour) { MoveSelection(colour & 0xFF); }

}  // namespace vlm
