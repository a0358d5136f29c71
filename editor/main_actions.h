// What the main screen does, apart from how it is asked for: the mouse
// gestures and the keys of the event loop (editor/event_loop.cpp) call these,
// and the held buttons' timing stays with the gestures. Slots are 1 (the
// team's first driver) and 2; ratings are row 0 (the first) and 1.
#pragma once

#include <string_view>

#include "editor/pictures.h"

namespace vlm {

// The previous (-1) or next (+1) team, from the last round to the first.
void PageTeam(int direction);

// The names and the horsepower edited in place (an empty name keeps the old
// one; the horsepower is asked again until it is 450 to 999). `first_keys`
// are taken as typed first, as by a key that started the entry.
void EditTeamName(std::string_view first_keys = {});
void EditEngineName(std::string_view first_keys = {});
void EditDriverName(int slot, std::string_view first_keys = {});
void EditHorsepower(std::string_view first_keys = {});

// The slot's car switched on (its driver gets fresh ratings where it had none)
// or off.
void SwitchSlot(int slot);

// Whether the slot shows a driver (its car is on and leads to a driver record).
bool SlotSeatsDriver(int slot);
int RatingOf(int slot, int row);
// One step of a rating (direction -1 or +1) within 1..40, shown at once;
// false at the end of the range. Only for a slot that seats a driver.
bool StepRating(int slot, int row, int direction);

// The Save, Load or Options dialog of button entry `entry`, and the main
// screen drawn back afterwards.
void RunDialog(int entry);
// The same asked by a key: the dialog at once, its button shown down meanwhile.
void RunDialogByKey(int entry);

// The photo of the slot's driver over the screen until the right button or
// any key, then the screen as it was.
void ShowPhotoView(int slot);

// Paints `slot` (of the slot map) of `part` of the shown team with the
// selected colour.
void PaintSlot(PicturePart part, int slot);

// The team exchange dialog (when both of the team's cars are on), or the
// driver exchange dialog of the slot's driver, and the team drawn afresh.
void ExchangeTeam();
void ExchangeDriver(int slot);

}  // namespace vlm
