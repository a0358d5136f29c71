#include "platform/console.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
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

// How many bytes follow `lead` in its UTF-8 character.
std::size_t Utf8Following(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return 1;
  if ((lead & 0xF0) == 0xE0) return 2;
  if ((lead & 0xF8) == 0xF0) return 3;
  return 0;
}

// The terminal's modes from before a key wait, given back when the wait ends
// and also when a signal (Ctrl-C at the prompt, a hang-up) ends the program
// during it, so that the shell does not get a terminal without echo.
termios modes_to_restore{};
bool colours_to_reset = false;
constexpr int EndingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

extern "C" void RestoreTerminalAndEnd(int signal_number) {
  ::tcsetattr(STDIN_FILENO, TCSANOW, &modes_to_restore);
  if (colours_to_reset) {
    const ssize_t ignored = ::write(STDERR_FILENO, "\x1b[0m", 4);
    (void)ignored;
  }
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

class TerminalGuard {
 public:
  explicit TerminalGuard(const termios& saved) {
    modes_to_restore = saved;
    colours_to_reset = ErrorIsTerminal();
    struct sigaction action {};
    action.sa_handler = RestoreTerminalAndEnd;
    sigemptyset(&action.sa_mask);
    for (std::size_t k = 0; k < std::size(EndingSignals); ++k) {
      ::sigaction(EndingSignals[k], nullptr, &previous_[k]);
      // A signal the program was started to ignore stays ignored.
      if (previous_[k].sa_handler != SIG_IGN) ::sigaction(EndingSignals[k], &action, nullptr);
    }
  }
  ~TerminalGuard() {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &modes_to_restore);
    for (std::size_t k = 0; k < std::size(EndingSignals); ++k) ::sigaction(EndingSignals[k], &previous_[k], nullptr);
  }
  TerminalGuard(const TerminalGuard&) = delete;
  TerminalGuard& operator=(const TerminalGuard&) = delete;

 private:
  struct sigaction previous_[std::size(EndingSignals)]{};
};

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
  const TerminalGuard guard(saved);
  termios raw = saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  unsigned char key = 0;
  while (::read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
  }
  // A key can come as several bytes: an extended key as an escape sequence,
  // a letter beyond ASCII as its UTF-8 bytes. Take the rest of it too, so
  // that it does not spill into whatever reads the terminal next.
  const bool escape = key == 0x1b;
  const std::size_t following = Utf8Following(key);
  if (escape || following > 0) {
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 1;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    char rest[16];
    if (escape) {
      while (::read(STDIN_FILENO, rest, sizeof rest) > 0) {
      }
    } else {
      for (std::size_t got = 0; got < following;) {
        const ssize_t more = ::read(STDIN_FILENO, rest, following - got);
        if (more < 0 && errno == EINTR) continue;
        if (more <= 0) break;
        got += static_cast<std::size_t>(more);
      }
    }
  }
}

}  // namespace vlm::platform
