// The text screen of the text-mode commands. Messages go to standard error;
// colours and clearing are ANSI sequences written only when standard error is
// a terminal. The settings report alone goes to standard output.
#pragma once

#include <string_view>

namespace vlm::platform {

inline constexpr int White = 15;
inline constexpr int LightGrey = 7;

void ConsoleWrite(std::string_view text);
void ConsoleWriteLine(std::string_view text = {});
void ConsoleSetColour(int colour);
void ConsoleClear();
void ConsoleMoveTo(int column, int row);  // both from 1

// Standard output (the settings report). Fatal (IoFailure, disk write error)
// when it cannot be written, for example a full disk when redirected.
void StdoutWrite(std::string_view text);
void StdoutClose();

// Waits for one key and ignores it, when standard input is a terminal; returns
// at once otherwise.
void WaitForAnyKey();

}  // namespace vlm::platform
