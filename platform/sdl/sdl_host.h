// The window host: feeds the emulated mouse driver and key buffer from the
// window's events and presents the emulated adapter, about 70 times a second
// while the program polls and at once when it waits for input.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/module/window_services.h"
#include "platform/pc/click_hold.h"
#include "platform/pc/host.h"
#include "platform/sdl/view.h"
#include "platform/sdl/x11_errors.h"

namespace vlm::platform::window {

inline constexpr int FramePeriodMs = 14;  // about 70 frames a second
// A poll that found nothing blocks on the window's events (which end the wait
// at once) for as long as nothing has happened for, less a few milliseconds,
// and for at most IdleWaitMs: an idle editor wakes about once in that time.
inline constexpr int IdleWaitMs = 2000;
inline constexpr int BusyPassMs = 8;      // no block in the first ms after a change
inline constexpr int TitleNoteMs = 2000;  // how long F12's note stands in the title

class SdlHost : public Host {
 public:
  // Initialises SDL's video alone (no joystick or audio: they cost start-up
  // time and would make waiting for events a busy loop). Throws
  // std::runtime_error when no window can be had.
  explicit SdlHost(const WindowServices& services);
  ~SdlHost() override;

  void Poll(bool found_nothing) override;
  void Present() override;
  std::uint64_t NowMs() override;
  void Delay(int milliseconds) override;
  void ModeChanged(std::uint8_t mode) override;
  void SetTitle(const char* title) override;

 private:
  // What the presented picture depends on, to tell whether it changed.
  struct Shown {
    Adapter adapter;
    int x = 0, y = 0;
    bool pointer_visible = false;
    PointerMask shape{};
  };

  // The close button: the program is told through its services and decides
  // (no exception leaves the module); the window stays until it ends.
  void RequestClose();
  void HandlePendingEvents();
  // Returns whether the event changed a mouse button.
  bool Handle(const SDL_Event& event);
  void HandleKey(const SDL_KeyboardEvent& key);
  void PointerAt(int window_x, int window_y);
  void UpdateSystemCursor(int window_x, int window_y);
  void FollowProgramMoves();
  bool PictureChanged() const;
  void PresentIfChanged();
  void TakeScreenshot();
  // F12's note in the window's title, in place of the program's title until
  // TitleNoteMs have passed; and how long a wait may last before it is due.
  void ShowTitleNote(const std::string& note);
  void EndTitleNoteWhenDue();
  int CapToTitleNote(int wait_ms);
  void WaitForEvent(int timeout_ms);
  bool HoldingNextButtonChange();

  // Made before SDL starts and dropped after it stops (see x11_errors.h).
  LateWakeUpGuard late_wake_ups_;
  WindowServices services_;
  std::unique_ptr<View> view_;
  std::unique_ptr<Shown> shown_;
  bool dirty_ = true;  // the window needs drawing whatever the picture
  std::uint64_t last_present_ms_ = 0;
  std::uint64_t last_activity_ms_ = 0;
  // Real time: a program the system holds up for a while still sees a tap.
  ClickHold click_hold_{250};
  int cursor_shown_ = -1;  // the system cursor's last state, -1 not set yet
  // Where the emulated pointer was left after the last events, to notice the
  // program moving it (SetMouseArea), and where the real pointer was sent then.
  int fed_x_ = 0, fed_y_ = 0;
  std::optional<SDL_Point> warped_to_;
  std::string title_;                // the program's own title
  std::uint64_t note_until_ms_ = 0;  // 0: no note shown
};

}  // namespace vlm::platform::window
