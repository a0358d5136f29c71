// The options dialog: players' horsepower, computer cars' grip and the six
// driving-aid switches, changed in the season at once on every click.
#include <cstdint>
#include <string>
#include <vector>

#include "editor/buttons.h"
#include "editor/dialog_loop.h"
#include "editor/dialogs.h"
#include "season/season.h"
#include "tables/tables.h"
#include "video/mouse.h"
#include "video/screen.h"
#include "video/text.h"

namespace vlm {

namespace {

// The range the step buttons stop at, and the value that a press on the row's value box brings
// back.
struct Limits {
  int minimum, maximum, reset;
};
constexpr Limits HorsepowerLimits{450, 1400, 716};
constexpr Limits GripLimits{1, 100, 1};

// Draws the value box first, which covers the old number, then the new number centred on it: a
// text 17 pixels wide starts at captionX - 8 + 4. The caller hides the pointer.
void DrawValue(int box, int value) {
  const ButtonEntry& entry = Button(box);
  DrawButton(box);
  const std::string text = NumberToText(value);
  DrawText(entry.captionX - TextWidth(text) / 2 + 4, entry.captionY + 1, text, 0);
}

// The option a step button or value box belongs to.
bool IsHorsepowerRow(int entry) { return entry <= button::HorsepowerUp; }
// A reference into the season, so writing through it changes the season at once. Whatever lies
// above HorsepowerUp counts as grip, so pass only entries of the two value rows.
std::int16_t& OptionOf(int entry) {
  return IsHorsepowerRow(entry) ? TheSeason.PlayersHorsepower : TheSeason.ComputerCarsGrip;
}
const Limits& LimitsOf(int entry) { return IsHorsepowerRow(entry) ? HorsepowerLimits : GripLimits; }
int ValueBoxOf(int entry) { return IsHorsepowerRow(entry) ? button::HorsepowerValue : button::GripValue; }

void Step(int entry, int step) {
  std::int16_t& value = OptionOf(entry);
  const Limits& limits = LimitsOf(entry);
  const bool down = entry == button::HorsepowerDown || entry == button::GripDown;
  // The limit is applied in int, before the value is narrowed: 1390 raised by 20 gives 1400, not
  // 1410.
  const int next = down ? MaxInt(limits.minimum, value - step) : MinInt(limits.maximum, value + step);
  value = static_cast<std::int16_t>(next);
  DrawValue(ValueBoxOf(entry), value);
}

// A step button repeats while a mouse button is held over it; the first step
// comes with the press.
void HoldStepButton(int entry, int step) {
  // The pointer is hidden before the first step, because each step draws the value box again.
  HidePointer();
  DrawHeldDown(entry);
  RepeatWhileHeld(entry, [&] { Step(entry, step); });
  DrawButton(entry);
  ShowPointer();
}

void ResetValue(int entry) {
  // The reset waits for the release and counts only if the pointer is still on the box, so sliding
  // off it cancels the press.
  WaitForNoButtons();
  if (ButtonAt(entry) != entry) return;
  HidePointer();
  OptionOf(entry) = static_cast<std::int16_t>(LimitsOf(entry).reset);
  DrawValue(entry, OptionOf(entry));
  ShowPointer();
}

void ToggleAid(int entry) {
  // Aids count from 1, as DrivingAids is indexed here: the third switch, FirstAidSwitch + 2, is
  // aid 3.
  const int aid = entry - button::FirstAidSwitch + 1;
  std::uint8_t& flag = TheSeason.DrivingAids[static_cast<std::size_t>(aid)];
  flag = flag == 0 ? 1 : 0;
  HidePointer();
  DrawButton(entry);
  DrawAidIcon(aid);
  ShowPointer();
  // Holds the dialog until the release, so that one press switches the aid once.
  WaitForNoButtons();
}

void DrawDialog() {
  HidePointer();
  DrawRaisedBox(0, 0, 319, 60, 12);
  // Keeps the pointer inside the box until OptionsDialog widens the area again.
  SetMouseArea(0, 0, 319, 60, 160, 30);
  // Relies on the entries from OK to GripUp being numbered in one run. The value boxes come out
  // empty here and get their numbers from DrawValue below.
  for (int entry = button::OptionsOk; entry <= button::GripUp; ++entry) DrawButton(entry);
  DrawText(254, 4, "Options", 2);
  DrawText(5, Button(button::HorsepowerValue).captionY + 1, "Players' Horsepower", 0);
  DrawValue(button::HorsepowerValue, TheSeason.PlayersHorsepower);
  DrawText(5, Button(button::GripValue).captionY + 1, "Computer Cars' Grip", 0);
  DrawValue(button::GripValue, TheSeason.ComputerCarsGrip);
  DrawText(5, Button(button::FirstAidSwitch).captionY + 1, "Driving Aids", 0);
  for (int aid = 1; aid <= 6; ++aid) {
    DrawButton(button::FirstAidSwitch + aid - 1);
    DrawAidIcon(aid);
  }
  ShowPointer();
}

}  // namespace

// Paints all 14 by 8 pixels of the icon, clear bits too, so a switched aid needs no erasing. It
// goes over the switch's button and must be drawn after it.
void DrawAidIcon(int aid) {
  if (aid < 1 || aid > 6) return;
  const auto& icon = AidIcons[static_cast<std::size_t>(aid - 1)];
  const int on_colour = TheSeason.DrivingAids[static_cast<std::size_t>(aid)] != 0 ? 9 : 40;
  for (int j = 1; j <= 8; ++j) {
    const unsigned row = icon[static_cast<std::size_t>(j - 1)];
    for (int k = 3; k <= 16; ++k) {
      // Column 3 reads bit 13 and column 16 reads bit 0.
      SetPenColour(((row >> (16 - k)) & 1u) != 0 ? on_colour : 42);
      // Icons stand 19 pixels apart: aid 1 covers x 96 to 109, aid 2 starts at 115.
      PutPixel(19 * aid + 74 + k, 40 + j);
    }
  }
}

namespace {

// The controls in reading order for the focus cursor, and their words.
std::vector<FocusTarget> FocusOrder() {
  std::vector<FocusTarget> order;
  for (int entry = button::HorsepowerDown; entry <= button::GripUp; ++entry) order.push_back(TargetOfEntry(entry));
  for (int entry = button::FirstAidSwitch; entry <= button::LastAidSwitch; ++entry) {
    order.push_back(TargetOfEntry(entry));
  }
  order.push_back(TargetOfEntry(button::OptionsOk));
  return order;
}

// Reads the season on each call, so the words follow a change. OK and the aids are handled first,
// since IsHorsepowerRow would take them for one of the value rows.
std::string WordsOf(int entry) {
  if (entry == button::OptionsOk) return "Options: OK";
  if (entry >= button::FirstAidSwitch) {
    const int aid = entry - button::FirstAidSwitch + 1;
    return "Driving aid " + std::to_string(aid) +
           (TheSeason.DrivingAids[static_cast<std::size_t>(aid)] != 0 ? " on" : " off");
  }
  const std::string what = IsHorsepowerRow(entry) ? "Players' Horsepower " : "Computer Cars' Grip ";
  const std::string value = NumberToText(OptionOf(entry));
  if (entry == ValueBoxOf(entry)) return what + value + ", Enter resets it";
  const bool down = entry == button::HorsepowerDown || entry == button::GripDown;
  return what + value + (down ? ": lower" : ": raise");
}

// A control pressed by a key: as a click on it, a step button stepping once.
bool PressByKey(int entry, int step) {
  if (entry == button::OptionsOk) return true;
  // Hidden only after the test for OK, whose early return would otherwise leave the pointer
  // hidden.
  HidePointer();
  if (entry >= button::FirstAidSwitch && entry <= button::LastAidSwitch) {
    const int aid = entry - button::FirstAidSwitch + 1;
    std::uint8_t& flag = TheSeason.DrivingAids[static_cast<std::size_t>(aid)];
    flag = flag == 0 ? 1 : 0;
    DrawButton(entry);
    DrawAidIcon(aid);
  } else if (entry == ValueBoxOf(entry)) {
    OptionOf(entry) = static_cast<std::int16_t>(LimitsOf(entry).reset);
    DrawValue(entry, OptionOf(entry));
  } else {
    // Only the four step buttons are left by now.
    Step(entry, step);
  }
  ShowPointer();
  return false;
}

}  // namespace

void OptionsDialog() {
  DrawDialog();
  DialogFocus focus(FocusOrder(), WordsOf);
  // Esc closes it as OK does: the changes count at once.
  RunDialogLoop(
      button::OptionsOk,
      [](int hit, int buttons) {
        // Aids and step buttons take any mouse button, which also sets the step's size; the value
        // boxes take the left one alone. Only OK returns true and ends the loop.
        if (hit >= button::FirstAidSwitch && hit <= button::LastAidSwitch) {
          ToggleAid(hit);
        } else if (hit == button::HorsepowerDown || hit == button::HorsepowerUp || hit == button::GripDown ||
                   hit == button::GripUp) {
          HoldStepButton(hit, StepOfButtons(buttons));
        } else if ((hit == button::HorsepowerValue || hit == button::GripValue) && buttons == 1) {
          ResetValue(hit);
        }
        return hit == button::OptionsOk;
      },
      focus, PressByKey);
  // Gives the pointer the whole screen back; drawing over the dialog's box is left to the caller.
  SetMouseArea(0, 0, 319, 199, 160, 100);
}

}  // namespace vlm
