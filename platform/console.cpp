#include "platform/console.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/io_error.h"

namespace vlm::platform {

namespace {

bool ErrorIsTerminal() {
  static const bool terminal = ::isatty(STDERR_FILENO) == 1;
  return terminal;
}

void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t put = ::write(fd, text.data(), text.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return;  // the screen cannot fail in a way worth stopping for
    text.remove_prefix(static_cast<std::size_t>(put));
  }
}

// The sixteen text colours in ANSI order: the text screen numbers them
// blue-green-red, ANSI numbers them red-green-blue.
constexpr int AnsiOfColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The report is collected and written in large pieces.
std::string stdout_buffer;
constexpr std::size_t StdoutChunk = 1 << 16;

void FlushStdout() {
  std::string_view rest = stdout_buffer;
  while (!rest.empty()) {
    const ssize_t put = ::write(STDOUT_FILENO, rest.data(), rest.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      stdout_buffer.clear();
      throw IoFailure(DosError::DiskWrite, "writing", "standard output");
    }
    rest.remove_prefix(static_cast<std::size_t>(put));
  }
  stdout_buffer.clear();
}

}  // namespace

void ConsoleWrite(std::string_view text) { WriteAll(STDERR_FILENO, text); }

void ConsoleWriteLine(std::string_view text) {
  std::string line(text);
  line += '\n';
  WriteAll(STDERR_FILENO, line);
}

void ConsoleSetColour(int colour) {
  if (!ErrorIsTerminal()) return;
  // The terminal gets its own colours back when the program ends.
  static const bool reset_registered = std::atexit([] { WriteAll(STDERR_FILENO, "\x1b[0m"); }) == 0;
  (void)reset_registered;
  const int base = AnsiOfColour[colour & 7];
  const int code = (colour & 8) ? 90 + base : 30 + base;
  WriteAll(STDERR_FILENO, "\x1b[" + std::to_string(code) + "m");
}

void ConsoleClear() {
  if (ErrorIsTerminal()) WriteAll(STDERR_FILENO, "\x1b[2J\x1b[H");
}

void ConsoleMoveTo(int column, int row) {
  if (ErrorIsTerminal()) WriteAll(STDERR_FILENO, "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H");
}

void StdoutWrite(std::string_view text) {
  stdout_buffer.append(text);
  if (stdout_buffer.size() >= StdoutChunk) FlushStdout();
}

void StdoutClose() { FlushStdout(); }

void WaitForAnyKey() {
  if (::isatty(STDIN_FILENO) != 1) return;
  termios saved{};
  if (::tcgetattr(STDIN_FILENO, &saved) != 0) return;
  termios raw = saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  char key = 0;
  while (::read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
  }
  // An extended key arrives as an escape sequence: take the rest of it too,
  // so that it does not spill into whatever reads the terminal next.
  if (key == '\x1b') {
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 1;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    char rest[16];
    while (::read(STDIN_FILENO, rest, sizeof rest) > 0) {
    }
  }
  ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

}  // namespace vlm::platform
