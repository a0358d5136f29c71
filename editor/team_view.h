// The team view: the rows below the palette panel with the main screen's
// controls, the team's names, car, suit and its two driver slots.
#pragma once

#include "editor/pictures.h"

namespace vlm {

// The rows below the palette panel: the controls and the team view.
inline constexpr int TeamViewTop = 62;

// Where the texts of the name and horsepower fields start.
struct TextPlace {
  int x, y;
};
inline constexpr TextPlace TeamNameText{6, 65}, EngineNameText{106, 65}, HorsepowerText{214, 65};

// Where a driver slot of the team view draws: slot 2 is slot 1 moved right.
struct SlotPlace {
  int numberX;  // x of the car box's first column plus one
  int nameX;
  int ratingX;  // left edge of the rating arrows
  int helmetLeft;
  HelmetPlace place;
};
inline constexpr SlotPlace FirstSlot{1, 3, 104, 28, HelmetPlace::Left};
inline constexpr SlotPlace SecondSlot{163, 164, 266, 190, HelmetPlace::Right};
inline constexpr int DriverNameY = 130;
inline constexpr int RatingY[2] = {144, 158};  // the first rating's row, the second's
constexpr const SlotPlace& PlaceOfSlot(int slot) { return slot == 1 ? FirstSlot : SecondSlot; }

// Draws those rows afresh into DrawTarget, as the editor's start composes
// them, with `team` of TheSeason shown.
void DrawTeamView(int team);

// Draws what changes from team to team: the names, the horsepower, the car,
// the suit and both driver slots of `team`.
void RedrawTeam(int team);

// The palette panel and the team view of the current team drawn afresh, the
// pointer hidden meanwhile: after a dialog or panel that drew over them.
void RedrawPaletteAndTeam();

// Draws a rating centred between its arrows (left edge 104 or 266), at y 144
// for the first rating and 158 for the second.
void DrawRatingValue(int value, int arrowsLeft, int y);

}  // namespace vlm
