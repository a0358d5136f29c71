// The headless host: runs the program against a replay script on a virtual
// clock, without any window system.
//
// Time: every poll advances the clock by 1 ms, every wait by its length. The
// script's clock starts at the program's first poll of the mouse or keyboard;
// each step comes 20 ms after the one before (a click's after its button went
// up), or after the time of the `wait` steps between them. Steps due during a
// wait happen at its end. A button change waits (and every step after it) while
// the change before it is held for the program (platform/pc/click_hold.h), so
// that a quick click, or one made during a wait, is seen as a press and a
// release. Keys go into the BIOS buffer as it has room.
// When the script has run out and 100 ms more have passed, the next poll
// throws WindowClosed, as if the window had been closed.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/headless/script.h"
#include "platform/pc/click_hold.h"
#include "platform/pc/host.h"

namespace vlm::platform {

class HeadlessHost : public Host {
 public:
  // Relative shot file names are taken below `shot_directory`.
  HeadlessHost(Script script, std::string shot_directory);

  void Poll(bool found_nothing) override;
  void Present() override;
  std::uint64_t NowMs() override { return now_; }
  void Delay(int milliseconds) override;
  void ModeChanged(std::uint8_t mode) override;

  // What the window would show now: palette indices, and true colour, pointer included.
  std::vector<std::uint8_t> PictureIndices() const;
  std::vector<std::uint32_t> PictureArgb() const;

  bool Started() const { return started_; }
  // Virtual time at which the script's clock started.
  std::uint64_t StartMs() const { return start_; }
  // Whether every step has happened.
  bool ScriptDone() const { return next_event_ == events_.size(); }
  // The shots written so far (full paths) and those that could not be written.
  const std::vector<std::string>& Shots() const { return shots_; }
  const std::vector<std::string>& FailedShots() const { return failed_shots_; }
  std::uint8_t LastMode() const { return last_mode_; }
  // The window title the program set last (empty before it set one).
  const std::string& Title() const { return title_; }
  void SetTitle(const char* title) override { title_ = title; }
  // The clipboard: what the script or the program put there last.
  bool SetClipboardText(const char* text) override;
  long long ClipboardText(char* text, long long size) override;
  const std::string& Clipboard() const { return clipboard_; }

 private:
  enum class Action { Move, Down, Up, Key, Shot, Wheel, Close, Drop, DropText, Clipboard };
  struct Event {
    std::uint64_t at = 0;  // after the script's start
    Action action = Action::Move;
    int x = 0, y = 0;
    MouseButton button = MouseButton::Left;
    int notches = 0;
    KeyStroke key;
    std::string file;
  };

  void BuildTimeline(const Script& script);
  void Advance(std::uint64_t milliseconds);
  void RunDueEvents();
  void Apply(const Event& event);
  void FeedKeys();
  void TakeShot(const std::string& file);

  std::vector<Event> events_;
  std::size_t next_event_ = 0;
  std::uint64_t script_length_ = 0;  // when the script runs out, after its start
  std::deque<KeyStroke> typed_;      // keys not yet in the BIOS buffer
  std::string shot_directory_;
  std::vector<std::string> shots_;
  std::vector<std::string> failed_shots_;
  std::uint64_t now_ = 0;
  std::uint64_t start_ = 0;
  bool started_ = false;
  std::uint8_t last_mode_ = 0;
  std::string title_;
  std::string clipboard_;
  bool has_clipboard_ = false;
  // Virtual time: as long as a script's click (so that one is never delayed).
  ClickHold click_hold_{50};
};

}  // namespace vlm::platform
