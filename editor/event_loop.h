// The main screen's event loop (internal to the editor).
#pragma once

namespace vlm {

// Polls the keyboard and the mouse and runs every main-screen action until a
// completed Quit press.
void RunEventLoop();

}  // namespace vlm
