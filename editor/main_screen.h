// The editor's home screen and its event loop.
#pragma once

#include "editor/session.h"

namespace vlm {

// Switches to graphics, shows the title box, builds the main screen, runs the
// event loop until Quit (or the window is closed) and leaves graphics.
void RunMainScreen(const EditorStart& start = {});

}  // namespace vlm
