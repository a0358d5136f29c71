#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <string>

#include "platform/os/os_console.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Emscripten takes all three standard streams for terminals; node knows the
// real ones, and a page has none.
// clang-format off
EM_JS(int, velmarin_stream_is_terminal, (int fd), {
  if (typeof process == 'undefined' || !process.versions || !process.versions.node) return 0;
  return require('tty').isatty(fd) ? 1 : 0;
});
// clang-format on
#endif

namespace vlm::platform::os {

namespace {

int FdOf(Stream stream) {
  switch (stream) {
    case Stream::Input:
      return STDIN_FILENO;
    case Stream::Output:
      return STDOUT_FILENO;
    case Stream::Error:
      break;
  }
  return STDERR_FILENO;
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
std::string text_on_ending;
constexpr int EndingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

extern "C" void RestoreTerminalAndEnd(int signal_number) {
  ::tcsetattr(STDIN_FILENO, TCSANOW, &modes_to_restore);
  if (!text_on_ending.empty()) {
    const ssize_t ignored = ::write(STDERR_FILENO, text_on_ending.data(), text_on_ending.size());
    (void)ignored;
  }
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

class TerminalGuard {
 public:
  TerminalGuard(const termios& saved, std::string_view on_ending) {
    modes_to_restore = saved;
    text_on_ending = on_ending;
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

bool IsTerminal(Stream stream) {
#ifdef __EMSCRIPTEN__
  return velmarin_stream_is_terminal(FdOf(stream)) == 1;
#else
  return ::isatty(FdOf(stream)) == 1;
#endif
}

bool WriteAll(Stream stream, std::string_view text) {
  // Standard output may be a file (/s > report.txt): past the file-size limit
  // a write is to fail like any other, not end the program with SIGXFSZ.
  if (stream == Stream::Output) {
    static const bool size_signal_ignored = ::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    (void)size_signal_ignored;
  }
  while (!text.empty()) {
    const ssize_t put = ::write(FdOf(stream), text.data(), text.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

void WaitForKeyOnTerminal(std::string_view on_ending) {
  termios saved{};
  if (::tcgetattr(STDIN_FILENO, &saved) != 0) return;
  const TerminalGuard guard(saved, on_ending);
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

// Standard error is always there, if only as /dev/null.
std::string TakeUnshownText() { return {}; }

void ShowMessageBox(std::string_view title, std::string_view text, MessageKind /*kind*/) {
  WriteAll(Stream::Error, std::string(title) + ": " + std::string(text) + "\n");
}

}  // namespace vlm::platform::os
