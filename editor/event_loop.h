// The main screen's event loop (internal to the editor).
#pragma once

namespace vlm {

// Polls the keyboard and the mouse and runs every main-screen action until a
// completed Quit press.
void RunEventLoop();

// Draws a rating centred between its arrows (left edge 104 or 266), at y 144
// for the first rating and 158 for the second.
void DrawRatingValue(int value, int arrowsLeft, int y);

}  // namespace vlm
