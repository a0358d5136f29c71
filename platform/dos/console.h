// The text screen of the text-mode commands. Messages go to standard error;
// colours, clearing and cursor moves are ANSI sequences written only when
// standard error is a terminal, and not under NO_COLOR or TERM=dumb. Light
// grey is the terminal's default foreground, white its bold form. The
// settings report alone goes to standard output.
#pragma once

#include <string>
#include <string_view>

namespace vlm::platform {

inline constexpr int White = 15;
inline constexpr int LightGrey = 7;

void ConsoleWrite(std::string_view text);
void ConsoleWriteLine(std::string_view text = {});
void ConsoleSetColour(int colour);
void ConsoleClear();
void ConsoleMoveTo(int column, int row);  // both from 1
// Quiet: the screen is never cleared and no key is waited for (a command line
// with long options, made for scripts and for users of today's terminals).
void ConsoleSetQuiet(bool on);

// Standard output (the settings report). Fatal (IoFailure, disk write error)
// when it cannot be written, for example a full disk when redirected.
void StdoutWrite(std::string_view text);
void StdoutClose();

// Whether standard output is a terminal.
bool StdoutIsTerminal();

// `text` with every C0 control byte and DEL shown as '?': text from a season
// file, before it goes to a terminal, where such bytes would move the cursor,
// retitle the window or worse. Into a file or a pipe the bytes go as they are.
std::string ShownOnTerminal(std::string_view text);
// ShownOnTerminal when the messages go to a terminal, else `text` as it is.
std::string ForConsole(std::string_view text);

// Waits for one key and ignores it, when standard input is a terminal; returns
// at once otherwise.
void WaitForAnyKey();

}  // namespace vlm::platform
