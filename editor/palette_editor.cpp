// The palette colour editor: red, green and blue of one custom colour
// (palette entries 196..199), stepped with arrows while the colour changes
// live on the whole screen.
#include <string>

#include "editor/buttons.h"
#include "editor/dialogs.h"
#include "platform/clock.h"
#include "season/season.h"
#include "video/mouse.h"
#include "video/screen.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr int FirstEntry = 35;  // red "<"; the rows are 35..37, 38..40, 41..43
constexpr int ResetEntry = 44, CancelEntry = 45, OkEntry = 46;
constexpr int RepeatMs = 175;

void WaitForRelease() {
  while (MouseButtons() != 0) {
  }
}

std::uint8_t& Component(Rgb& colour, int row) { return row == 0 ? colour.red : row == 1 ? colour.green : colour.blue; }

void DrawComponent(int row, int value) {
  DrawButton(FirstEntry + 3 * row + 1);
  const std::string text = NumberToText(value);
  DrawText(175 - TextWidth(text) / 2, 65 + 15 * row, text, 0);
}

void DrawComponents(const Rgb& colour) {
  DrawComponent(0, colour.red);
  DrawComponent(1, colour.green);
  DrawComponent(2, colour.blue);
}

void ShowColour(int entry, const Rgb& colour) { SetPaletteEntry(colour.red, colour.green, colour.blue, entry); }

void BackToLoaded(int entry) {
  Rgb& colour = TheSeason.WorkPaletteEntry(entry);
  colour = TheSeason.LoadedCustomColours[static_cast<std::size_t>(entry - 194)];
  ShowColour(entry, colour);
}

// An arrow steps its component while a mouse button is held over it, the
// first step with the press, then one every 175 ms; at a limit the value
// stays but the redraw and the wait still happen.
void HoldArrow(int arrow, int entry, int step) {
  const int row = (arrow - FirstEntry) / 3;
  const bool down = (arrow - FirstEntry) % 3 == 0;
  ButtonEntry& button = ButtonTable[static_cast<std::size_t>(arrow)];
  HidePointer();
  button.state = 1;
  DrawButton(arrow);
  button.state = 0;
  ShowPointer();
  Rgb& colour = TheSeason.WorkPaletteEntry(entry);
  while (MouseButtons() != 0 && ButtonAt(arrow) == arrow) {
    std::uint8_t& value = Component(colour, row);
    value = static_cast<std::uint8_t>(down ? MaxInt(0, value - step) : MinInt(63, value + step));
    HidePointer();
    DrawComponent(row, value);
    ShowPointer();
    ShowColour(entry, colour);
    platform::Delay(RepeatMs);
  }
  HidePointer();
  DrawButton(arrow);
  ShowPointer();
}

void DrawEditor(int entry, const Rgb& colour) {
  DrawRaisedBox(106, 32, 214, 164, 12);
  DrawSunkenBox(118, 37, 202, 57, entry);
  for (int n = FirstEntry; n <= OkEntry; ++n) DrawButton(n);
  DrawText(128, 64, "r", 0);
  DrawText(128, 79, "g", 0);
  DrawText(128, 94, "b", 0);
  DrawComponents(colour);
}

}  // namespace

void PaletteEditor(int entry) {
  Rgb& colour = TheSeason.WorkPaletteEntry(entry);
  int red = 0, green = 0, blue = 0;
  GetPaletteEntry(entry, red, green, blue);
  colour = Rgb{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
  DrawEditor(entry, colour);
  SetMouseArea(106, 32, 214, 164, 160, 100);
  ShowPointer();
  // The right press that opened the editor is still held and the pointer
  // now sits on the blue "<" arrow; that press must not step blue down, so
  // the loop starts once every button is up.
  WaitForRelease();

  int hit = 0;
  do {
    const int buttons = MouseButtons();
    if (buttons == 0) continue;
    const int step = buttons == 1 ? 1 : 10;
    hit = ButtonAt(FirstEntry);
    if (hit == OkEntry || hit == CancelEntry) {
      // Any press other than the left button alone closes at once.
      if (buttons == 1 && !PressButton(hit)) hit = 0;
    } else if (hit == ResetEntry) {
      if (buttons == 1 && PressButton(ResetEntry)) {
        BackToLoaded(entry);
        HidePointer();
        DrawComponents(colour);
        ShowPointer();
      }
      hit = 0;
    } else if (hit >= FirstEntry && hit <= 43 && (hit - FirstEntry) % 3 != 1) {
      HoldArrow(hit, entry, step);
      hit = 0;
    }
    WaitForRelease();
  } while (hit != OkEntry && hit != CancelEntry);

  if (hit == CancelEntry) BackToLoaded(entry);
  SetMouseArea(0, 0, 319, 199, 160, 200);
  HidePointer();
}

void OpenPaletteEditor(int x, int y) {
  // The inner pixels of a swatch: x = 10k + 2 + 0..5, y = 7j + 4 + 0..3.
  if (x < 2 || y < 4) return;
  if ((x - 2) % 10 > 5 || (x - 2) / 10 > 31 || (y - 4) % 7 > 3 || (y - 4) / 7 > 7) return;
  HidePointer();
  SaveScreen();
  const int entry = GetPixel(x, y);
  // Only the four editable custom colours open the editor; entry 195 keeps
  // the colour its season brought.
  if (entry >= 196 && entry <= 199) PaletteEditor(entry);
  RestoreScreen();
  ShowPointer();
}

}  // namespace vlm
