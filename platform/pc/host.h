// What the emulated machine needs from the real one: events, time and a place
// to show the picture. Two hosts implement it: the SDL window (platform/sdl,
// loaded as a module when the editor starts) and the headless runner
// (platform/headless) that replays a script on a virtual clock.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace vlm::platform {

// Thrown out of any poll or wait when the window was closed (or a replay
// script has run out): the editor ends as if Quit had been completed.
class WindowClosed : public std::exception {
 public:
  const char* what() const noexcept override { return "window closed"; }
};

class Host {
 public:
  virtual ~Host() = default;
  // Called by every poll of the mouse or keyboard: take in pending events
  // (feeding TheMouse() and the key buffer) and present the picture when it is
  // due. `found_nothing` says that the previous poll saw no change, so the host
  // may block briefly. Throws WindowClosed when the window is gone.
  virtual void Poll(bool found_nothing) = 0;
  // Present the adapter and pointer now.
  virtual void Present() = 0;
  virtual std::uint64_t NowMs() = 0;
  // Let time pass, keeping the window alive.
  virtual void Delay(int milliseconds) = 0;
  // The video mode was switched (to show or hide the window).
  virtual void ModeChanged(std::uint8_t mode) = 0;
  // The window's title, UTF-8; hosts without a title bar ignore it.
  virtual void SetTitle(const char* title) { static_cast<void>(title); }
  // The program looks again at NowMs() `ms` (a note on the title ends then): a
  // host that blocks while nothing happens wakes by that time and lets the
  // program's loop run through as after an event.
  virtual void WakeBy(std::uint64_t ms) { static_cast<void>(ms); }
  // The system's clipboard, text in UTF-8 (season links). SetClipboardText is
  // false when the text could not be put there. ClipboardText copies at most
  // `size` - 1 bytes and a zero into `text` and gives the whole text's
  // length, or -1 when the clipboard holds no text.
  virtual bool SetClipboardText(const char* text) {
    static_cast<void>(text);
    return false;
  }
  virtual long long ClipboardText(char* text, long long size) {
    static_cast<void>(text);
    static_cast<void>(size);
    return -1;
  }
  // Words for a screen reader (the focused control and its value, what a
  // panel says), UTF-8; hosts with no way to a screen reader ignore them.
  virtual void Announce(const std::string& words) { static_cast<void>(words); }
  // A text field takes the keys (true) or has stopped taking them (false):
  // a page on a touch screen opens its on-screen keyboard for it.
  virtual void TextEntry(bool taking) { static_cast<void>(taking); }
};

// Tells the host in use that a text field takes the keys, or no longer does.
void TextEntry(bool taking);
// A text field takes the keys while one of these lives.
struct TextEntryScope {
  TextEntryScope() { TextEntry(true); }
  ~TextEntryScope() { TextEntry(false); }
  TextEntryScope(const TextEntryScope&) = delete;
  TextEntryScope& operator=(const TextEntryScope&) = delete;
};

// Says `words` through the host in use and the speaker, if one is set.
void Announce(const std::string& words);
// A voice beside the host's (speech-dispatcher on Linux); null for none.
using Speaker = void (*)(const std::string& words);
void SetSpeaker(Speaker speaker);

// The window's close button (or a replay script's `close` step) asks to
// close. Unless the guard in use answers true, the next poll or wait throws
// WindowClosed; with the guard's consent the request waits for the program
// to take it with TakeCloseRequest.
void RequestClose();
bool TakeCloseRequest();
using CloseGuard = bool (*)();
void SetCloseGuard(CloseGuard guard);
// Throws WindowClosed for a request no guard holds back (polls and waits call it).
void EndIfCloseRequested();

// A file was dropped onto the window (or a replay script's `drop` step): its
// path (UTF-8) waits, after any dropped before it, for the program to take it.
void FileDropped(const char* path);
std::optional<std::string> TakeDroppedFile();
// The file that TakeDroppedFile would give next, left waiting; null when none.
const std::string* NextDroppedFile();
// The first waiting file that `wanted` accepts, taken out of the line.
std::optional<std::string> TakeDroppedFileIf(bool (*wanted)(const std::string& path));
// A file dropped as a copy of the user's own (the web page writes what it is
// given into its own files first): what it opens is saved into the data
// folder by its name, never back into the copy.
void NoteDroppedCopy(const char* path);
bool IsDroppedCopy(const std::string& path);

// Text was dropped onto the window (a season link dragged from a browser or a
// chat): it waits, after any dropped before it, for the program to take it.
void TextDropped(const char* text);
std::optional<std::string> TakeDroppedText();

// A web page's Game control asks for the season of a game (the game's file
// and its names file, paths in UTF-8): it waits for the program to take it,
// as a dropped file does, the last request replacing one not yet taken.
struct GameReadRequest {
  std::string exe, names;
};
void GameReadRequested(const char* exe, const char* names);
std::optional<GameReadRequest> TakeGameReadRequest();

// The host in use; none in text mode.
void SetHost(Host* host);
Host* CurrentHost();

}  // namespace vlm::platform
