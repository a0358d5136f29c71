// The alert panel: a message over the palette panel, and the question with
// "OK" and "Cancel" that asks before overwriting a file, and with "Save" too
// before unsaved changes are given up.
#pragma once

#include <string>

namespace vlm {

// "title" in red, then two lines, on the raised panel at the top of the screen.
void DrawPanelMessage(const std::string& title, const std::string& first, const std::string& second);

// "Error:", `path` (its letters as the font shows them, cut at its left
// with ".." where it does not fit, so that the file's own name shows), `text`
// and a line `more` below it, until a click or any key (a main-screen
// command is left for the main screen; the click's release is left to the
// caller).
void ShowPanelError(const std::string& path, const std::string& text, const std::string& more = {});

// "Alert:" with the two lines (and a third where given), "OK" and "Cancel";
// Enter is OK, Esc is Cancel, a button's first letter presses it, and Tab
// moves a focus cursor between the buttons (Enter or Space then presses the
// focused one). The panel is left on the screen for the caller to draw over.
bool AskAlert(const std::string& first, const std::string& second, const std::string& third = {});

// The same with "Save" above "OK" (also Ctrl+S and S), for the question before
// unsaved changes are given up.
enum class Answer { Ok, Cancel, Save };
Answer AskAlertWithSave(const std::string& first, const std::string& second);

}  // namespace vlm
