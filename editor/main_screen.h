// The editor's home screen and its event loop.
#pragma once

namespace vlm {

// Switches to graphics, shows the title box, builds the main screen, runs the
// event loop until Quit (or the window is closed) and leaves graphics.
void RunMainScreen();
void RedrawTeam(int team);

}  // namespace vlm
