// The alert panel: a message over the palette panel, and the question with
// "OK" and "Cancel" that asks before overwriting a file or quitting.
#pragma once

#include <string>

namespace vlm {

// "title" in red, then two lines, on the raised panel at the top of the screen.
void DrawPanelMessage(const std::string& title, const std::string& first, const std::string& second);

// "Alert:" with the two lines, "OK" and "Cancel"; Enter is OK, Esc is Cancel.
// The panel is left on the screen for the caller to draw over.
bool AskAlert(const std::string& first, const std::string& second);

}  // namespace vlm
