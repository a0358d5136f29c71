// The team view: the rows below the palette panel with the main screen's
// controls, the team's names, car, suit and its two driver slots.
#pragma once

namespace vlm {

// The rows below the palette panel: the controls and the team view.
inline constexpr int TeamViewTop = 62;

// Draws those rows afresh into DrawTarget, as the editor's start composes
// them, with `team` of TheSeason shown.
void DrawTeamView(int team);

// Draws what changes from team to team: the names, the horsepower, the car,
// the suit and both driver slots of `team`.
void RedrawTeam(int team);

// Draws a rating centred between its arrows (left edge 104 or 266), at y 144
// for the first rating and 158 for the second.
void DrawRatingValue(int value, int arrowsLeft, int y);

}  // namespace vlm
