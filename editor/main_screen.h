// The editor's home screen and its event loop.
#pragma once

#include "editor/session.h"

namespace vlm {

// Switches to graphics, shows the title box, builds the main screen, runs the
// event loop until Quit (or the window is closed) and leaves graphics.
void RunMainScreen(const EditorStart& start = {});
void RedrawTeam(int team);

// The rows below the palette panel: the controls and the team view.
inline constexpr int TeamViewTop = 62;
// Draws those rows afresh into DrawTarget, as the editor's start composes
// them, with `team` of TheSeason shown.
void DrawTeamView(int team);

}  // namespace vlm
