// The palette colour editor: red, green and blue of one custom colour
// (palette entries 196..199), stepped with arrows while the colour changes
// live on the whole screen.
#include <string>
#include <vector>

#include "editor/buttons.h"
#include "editor/dialog_loop.h"
#include "editor/dialogs.h"
#include "season/season.h"
#include "video/mouse.h"
#include "video/screen.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr int FirstEntry = button::ColourFirstArrow;  // red "<"; the rows are 35..37, 38..40, 41..43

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

// One step of an arrow's component (a limit keeps the value), shown at once.
void StepComponent(int arrow, int entry, int step) {
  const int row = (arrow - FirstEntry) / 3;
  const bool down = (arrow - FirstEntry) % 3 == 0;
  Rgb& colour = TheSeason.WorkPaletteEntry(entry);
  std::uint8_t& value = Component(colour, row);
  value = static_cast<std::uint8_t>(down ? MaxInt(0, value - step) : MinInt(63, value + step));
  HidePointer();
  DrawComponent(row, value);
  ShowPointer();
  ShowColour(entry, colour);
}

// An arrow steps its component while a mouse button is held over it, the
// first step with the press, then one every 175 ms; at a limit the value
// stays but the redraw and the wait still happen.
void HoldArrow(int arrow, int entry, int step) {
  HidePointer();
  DrawHeldDown(arrow);
  ShowPointer();
  RepeatWhileHeld(arrow, [&] { StepComponent(arrow, entry, step); });
  HidePointer();
  DrawButton(arrow);
  ShowPointer();
}

// The focus cursor's order: each row's arrows, then Reset, Cancel and OK.
std::vector<FocusTarget> FocusOrder() {
  std::vector<FocusTarget> order;
  for (int arrow = FirstEntry; arrow <= button::ColourLastArrow; ++arrow) {
    if ((arrow - FirstEntry) % 3 != 1) order.push_back(TargetOfEntry(arrow));
  }
  for (const int entry : {button::ColourReset, button::ColourCancel, button::ColourOk}) {
    order.push_back(TargetOfEntry(entry));
  }
  return order;
}

std::string WordsOf(int arrow, int entry) {
  if (arrow == button::ColourReset) return "Colour editor: Reset";
  if (arrow == button::ColourCancel) return "Colour editor: Cancel";
  if (arrow == button::ColourOk) return "Colour editor: OK";
  const int row = (arrow - FirstEntry) / 3;
  const char* names[] = {"red ", "green ", "blue "};
  const int value = Component(TheSeason.WorkPaletteEntry(entry), row);
  return std::string("Colour ") + std::to_string(entry) + ", " + names[row] + std::to_string(value) +
         ((arrow - FirstEntry) % 3 == 0 ? ": lower" : ": raise");
}

void DrawEditor(int entry, const Rgb& colour) {
  DrawRaisedBox(106, 32, 214, 164, 12);
  DrawSunkenBox(118, 37, 202, 57, entry);
  for (int n = FirstEntry; n <= button::ColourOk; ++n) DrawButton(n);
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
  WaitForNoButtons();

  bool cancelled = false;
  DialogFocus focus(FocusOrder(), [entry](int arrow) { return WordsOf(arrow, entry); });
  // A key presses the focused control as a click does; OK and Cancel close.
  const auto press = [&](int hit, int step) {
    if (hit == button::ColourOk || hit == button::ColourCancel) {
      cancelled = hit == button::ColourCancel;
      return true;
    }
    if (hit == button::ColourReset) {
      BackToLoaded(entry);
      HidePointer();
      DrawComponents(colour);
      ShowPointer();
    } else {
      StepComponent(hit, entry, step);
    }
    return false;
  };
  const bool escaped = RunDialogLoop(
      FirstEntry,
      [&](int hit, int buttons) {
        bool closes = false;
        if (hit == button::ColourOk || hit == button::ColourCancel) {
          // Any press other than the left button alone closes at once.
          closes = buttons != 1 || PressButton(hit);
          cancelled = closes && hit == button::ColourCancel;
        } else if (hit == button::ColourReset) {
          if (buttons == 1 && PressButton(button::ColourReset)) {
            BackToLoaded(entry);
            HidePointer();
            DrawComponents(colour);
            ShowPointer();
          }
        } else if (hit >= FirstEntry && hit <= button::ColourLastArrow && (hit - FirstEntry) % 3 != 1) {
          HoldArrow(hit, entry, StepOfButtons(buttons));
        }
        WaitForNoButtons();
        return closes;
      },
      focus, press);

  if (cancelled || escaped) BackToLoaded(entry);  // Esc is Cancel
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
