// The options dialog: players' horsepower, computer cars' grip and the six
// driving-aid switches, changed in the season at once on every click.
#include <cstdint>
#include <string>

#include "editor/buttons.h"
#include "editor/dialogs.h"
#include "platform/clock.h"
#include "season/season.h"
#include "tables/tables.h"
#include "video/mouse.h"
#include "video/screen.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr int OkEntry = 48;
constexpr int FirstSwitch = 55;
constexpr int RepeatMs = 175;

struct Limits {
  int minimum, maximum, reset;
};
constexpr Limits HorsepowerLimits{450, 1400, 716};
constexpr Limits GripLimits{1, 100, 1};

void WaitForRelease() {
  while (MouseButtons() != 0) {
  }
}

void DrawValue(int box, int value) {
  const ButtonEntry& entry = ButtonTable[static_cast<std::size_t>(box)];
  DrawButton(box);
  const std::string text = NumberToText(value);
  DrawText(entry.captionX - TextWidth(text) / 2 + 4, entry.captionY + 1, text, 0);
}

// The option a step button or value box belongs to.
std::int16_t& OptionOf(int entry) { return entry <= 51 ? TheSeason.PlayersHorsepower : TheSeason.ComputerCarsGrip; }
const Limits& LimitsOf(int entry) { return entry <= 51 ? HorsepowerLimits : GripLimits; }
int ValueBoxOf(int entry) { return entry <= 51 ? 50 : 53; }

void Step(int entry, int step) {
  std::int16_t& value = OptionOf(entry);
  const Limits& limits = LimitsOf(entry);
  const bool down = entry == 49 || entry == 52;
  const int next = down ? MaxInt(limits.minimum, value - step) : MinInt(limits.maximum, value + step);
  value = static_cast<std::int16_t>(next);
  DrawValue(ValueBoxOf(entry), value);
}

// A step button repeats while a mouse button is held over it; the first step
// comes with the press.
void HoldStepButton(int entry, int step) {
  ButtonEntry& button = ButtonTable[static_cast<std::size_t>(entry)];
  HidePointer();
  button.state = 1;
  DrawButton(entry);
  button.state = 0;
  while (MouseButtons() != 0 && ButtonAt(entry) == entry) {
    Step(entry, step);
    platform::Delay(RepeatMs);
  }
  DrawButton(entry);
  ShowPointer();
}

void ResetValue(int entry) {
  WaitForRelease();
  if (ButtonAt(entry) != entry) return;
  HidePointer();
  OptionOf(entry) = static_cast<std::int16_t>(LimitsOf(entry).reset);
  DrawValue(entry, OptionOf(entry));
  ShowPointer();
}

void ToggleAid(int entry) {
  const int aid = entry - FirstSwitch + 1;
  std::uint8_t& flag = TheSeason.DrivingAids[static_cast<std::size_t>(aid)];
  flag = flag == 0 ? 1 : 0;
  HidePointer();
  DrawButton(entry);
  DrawAidIcon(aid);
  ShowPointer();
  WaitForRelease();
}

void DrawDialog() {
  HidePointer();
  DrawRaisedBox(0, 0, 319, 60, 12);
  SetMouseArea(0, 0, 319, 60, 160, 30);
  for (int entry = OkEntry; entry <= 54; ++entry) DrawButton(entry);
  DrawText(254, 4, "Options", 2);
  DrawText(5, ButtonTable[50].captionY + 1, "Players' Horsepower", 0);
  DrawValue(50, TheSeason.PlayersHorsepower);
  DrawText(5, ButtonTable[53].captionY + 1, "Computer Cars' Grip", 0);
  DrawValue(53, TheSeason.ComputerCarsGrip);
  DrawText(5, ButtonTable[55].captionY + 1, "Driving Aids", 0);
  for (int aid = 1; aid <= 6; ++aid) {
    DrawButton(FirstSwitch + aid - 1);
    DrawAidIcon(aid);
  }
  ShowPointer();
}

}  // namespace

void DrawAidIcon(int aid) {
  if (aid < 1 || aid > 6) return;
  const auto& icon = AidIcons[static_cast<std::size_t>(aid - 1)];
  const int on_colour = TheSeason.DrivingAids[static_cast<std::size_t>(aid)] != 0 ? 9 : 40;
  for (int j = 1; j <= 8; ++j) {
    const unsigned row = icon[static_cast<std::size_t>(j - 1)];
    for (int k = 3; k <= 16; ++k) {
      SetPenColour(((row >> (16 - k)) & 1u) != 0 ? on_colour : 42);
      PutPixel(19 * aid + 74 + k, 40 + j);
    }
  }
}

void OptionsDialog() {
  DrawDialog();
  int hit = 0;
  do {
    const int buttons = MouseButtons();
    if (buttons == 0) continue;
    const int step = buttons == 1 ? 1 : 10;
    hit = ButtonAt(OkEntry);
    if (hit >= FirstSwitch && hit <= 60) {
      ToggleAid(hit);
    } else if (hit == 49 || hit == 51 || hit == 52 || hit == 54) {
      HoldStepButton(hit, step);
      hit = 0;
    } else if ((hit == 50 || hit == 53) && buttons == 1) {
      ResetValue(hit);
    }
  } while (hit != OkEntry);
  SetMouseArea(0, 0, 319, 199, 160, 100);
}

}  // namespace vlm
