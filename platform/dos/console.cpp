#include "platform/dos/console.h"

#include <cstdlib>
#include <string>

#include "platform/dos/io_error.h"
#include "platform/os/os_console.h"
#include "platform/os/os_places.h"

namespace vlm::platform {

namespace {

bool ErrorIsTerminal() {
  static const bool terminal = os::IsTerminal(os::Stream::Error);
  return terminal;
}

// Colours, clearing and cursor moves: on a terminal, unless the user asked
// for none (NO_COLOR, set and not empty) or the terminal has none (TERM=dumb).
bool Styled() {
  static const bool styled = ErrorIsTerminal() && !os::EnvironmentValue("NO_COLOR") &&
                             os::EnvironmentValue("TERM").value_or(std::string()) != "dumb";
  return styled;
}

bool quiet = false;

// The screen cannot fail in a way worth stopping for.
void WriteAll(std::string_view text) { os::WriteAll(os::Stream::Error, text); }

// The sixteen text colours in ANSI order: the text screen numbers them
// blue-green-red, ANSI numbers them red-green-blue.
constexpr int AnsiOfColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The report is collected and written in large pieces.
std::string stdout_buffer;
constexpr std::size_t StdoutChunk = 1 << 16;

void FlushStdout() {
  const bool written = os::WriteAll(os::Stream::Output, stdout_buffer);
  stdout_buffer.clear();
  if (!written) throw IoFailure(DosError::DiskWrite, "writing", "standard output");
}

}  // namespace

bool StdoutIsTerminal() { return os::IsTerminal(os::Stream::Output); }

std::string ShownOnTerminal(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = '?';
  }
  return shown;
}

std::string ForConsole(std::string_view text) { return ErrorIsTerminal() ? ShownOnTerminal(text) : std::string(text); }

void ConsoleWrite(std::string_view text) { WriteAll(text); }

void ConsoleWriteLine(std::string_view text) {
  std::string line(text);
  line += '\n';
  WriteAll(line);
}

void ConsoleSetColour(int colour) {
  if (!Styled()) return;
  // The terminal gets its own colours back when the program ends.
  static const bool reset_registered = std::atexit([] { WriteAll("\x1b[0m"); }) == 0;
  (void)reset_registered;
  // The screen's usual light grey is the terminal's own foreground, and white
  // its bold form: as on a dark terminal, and readable on a light one.
  if (colour == LightGrey) return WriteAll("\x1b[22;39m");
  if (colour == White) return WriteAll("\x1b[1;39m");
  const int base = AnsiOfColour[colour & 7];
  const int code = (colour & 8) ? 90 + base : 30 + base;
  WriteAll("\x1b[" + std::to_string(code) + "m");
}

void ConsoleClear() {
  if (Styled() && !quiet) WriteAll("\x1b[2J\x1b[H");
}

void ConsoleMoveTo(int column, int row) {
  if (Styled()) WriteAll("\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H");
}

void ConsoleSetQuiet(bool on) { quiet = on; }

void StdoutWrite(std::string_view text) {
  stdout_buffer.append(text);
  if (stdout_buffer.size() >= StdoutChunk) FlushStdout();
}

void StdoutClose() { FlushStdout(); }

void WaitForAnyKey() {
  if (quiet || !os::IsTerminal(os::Stream::Input)) return;
  os::WaitForKeyOnTerminal(Styled() ? "\x1b[0m" : "");
}

}  // namespace vlm::platform
