// The text screen's streams and the key wait on Windows. Output is written
// byte for byte (no CR LF translation); on a console the UTF-8 text goes out
// as wide characters, and the colour and cursor sequences are read by the
// console itself where it has virtual-terminal mode, else left out.
#include <conio.h>
#include <io.h>

#include <string>
#include <utility>

#include "platform/os/os_console.h"
#include "platform/os/win32/wide.h"

namespace vlm::platform::os {

namespace {

// The handle behind a stream's C run-time descriptor, so that a descriptor
// redirected inside the program is followed too.
HANDLE HandleOf(Stream stream) {
  const int fd = stream == Stream::Input ? 0 : stream == Stream::Output ? 1 : 2;
  return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

// No stream behind the descriptor at all: the C run-time says so with -1, or
// -2 in a GUI program that was given no standard handles.
bool IsMissing(HANDLE handle) {
  return handle == INVALID_HANDLE_VALUE || handle == nullptr || handle == reinterpret_cast<HANDLE>(-2);
}

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return !IsMissing(handle) && GetFileType(handle) == FILE_TYPE_CHAR && GetConsoleMode(handle, &mode);
}

// Switches virtual-terminal processing on; false on a console without it.
bool EnableSequences(HANDLE console) {
  DWORD mode = 0;
  if (!GetConsoleMode(console, &mode)) return false;
  if ((mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0) return true;
  return SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

// The text without its ESC [ ... sequences, for a console that cannot show them.
std::string WithoutSequences(std::string_view text) {
  std::string plain;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '\x1b' && k + 1 < text.size() && text[k + 1] == '[') {
      k += 2;
      while (k < text.size() && !(text[k] >= '@' && text[k] <= '~')) ++k;
      continue;
    }
    plain += text[k];
  }
  return plain;
}

// What was written to a standard error that is not there.
std::string& Unshown() {
  static std::string text;
  return text;
}

bool WriteToConsole(HANDLE console, std::string_view text) {
  static const bool sequences = EnableSequences(console);
  const std::wstring wide = Widen(sequences ? std::string(text) : WithoutSequences(text));
  std::size_t done = 0;
  while (done < wide.size()) {
    DWORD put = 0;
    if (!WriteConsoleW(console, wide.data() + done, static_cast<DWORD>(wide.size() - done), &put, nullptr) ||
        put == 0) {
      return false;
    }
    done += put;
  }
  return true;
}

}  // namespace

bool IsTerminal(Stream stream) { return IsConsole(HandleOf(stream)); }

namespace {

bool WriteToHandle(HANDLE handle, std::string_view text) {
  if (IsMissing(handle)) return false;
  if (IsConsole(handle)) return WriteToConsole(handle, text);
  while (!text.empty()) {
    DWORD put = 0;
    if (!WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &put, nullptr) || put == 0) return false;
    text.remove_prefix(put);
  }
  return true;
}

}  // namespace

bool WriteAll(Stream stream, std::string_view text) {
  if (WriteToHandle(HandleOf(stream), text)) return true;
  // A GUI program has no standard error, or one that takes nothing: its
  // messages are kept for a message box.
  if (stream != Stream::Error) return false;
  Unshown() += WithoutSequences(text);
  return true;
}

void WaitForKeyOnTerminal(std::string_view on_ending) {
  const int key = _getch();
  // An extended key (arrows, function keys) comes as two codes; take both.
  if (key == 0 || key == 0xE0) {
    _getch();
    return;
  }
  // Ctrl-C at the prompt ends the program, as the interrupt does elsewhere.
  if (key == 3) {
    WriteAll(Stream::Error, on_ending);
    ExitProcess(STATUS_CONTROL_C_EXIT);
  }
}

std::string TakeUnshownText() { return std::exchange(Unshown(), std::string()); }

void ShowMessageBox(std::string_view title, std::string_view text, MessageKind kind) {
  // Windows' own line ends, which the box needs for nothing but copying with Ctrl+C.
  std::string lines;
  for (const char c : text) {
    if (c == '\n') lines += '\r';
    lines += c;
  }
  const UINT icon = kind == MessageKind::Error ? MB_ICONERROR : MB_ICONINFORMATION;
  MessageBoxW(nullptr, Widen(lines).c_str(), Widen(std::string(title)).c_str(), MB_OK | icon);
}

}  // namespace vlm::platform::os
