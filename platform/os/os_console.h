// The operating system's side of the text screen: the three standard streams
// and the wait for one key on the terminal.
#pragma once

#include <string>
#include <string_view>

namespace vlm::platform::os {

enum class Stream { Input, Output, Error };

bool IsTerminal(Stream stream);

// Writes all of `text`, retrying after interruptions; false when the stream
// takes no more.
bool WriteAll(Stream stream, std::string_view text);

// Waits for one key on the terminal of standard input and takes all of the
// bytes it sends, with the terminal's echo and line editing off meanwhile.
// Should a signal end the program during the wait, the terminal gets its
// modes back and `on_ending` is written to standard error first.
void WaitForKeyOnTerminal(std::string_view on_ending);

// On Windows a program with no standard error (one of the GUI subsystem
// started from Explorer), or one that takes nothing, keeps what it writes
// there instead; this hands it over (without colour sequences) and forgets
// it. Empty elsewhere.
std::string TakeUnshownText();

// A message box of the system's with an OK button, for such a program: a
// note with the information icon, an error with the error icon; where the
// system has none, the text goes to standard error.
enum class MessageKind { Note, Error };
void ShowMessageBox(std::string_view title, std::string_view text, MessageKind kind = MessageKind::Note);

}  // namespace vlm::platform::os
