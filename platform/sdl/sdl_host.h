// The window host: feeds the emulated mouse driver and key buffer from the
// window's events and presents the emulated adapter when it changed, about 70
// times a second at most, and at once when the program waits for input. The
// pointer is the system's cursor in the pointer's shape where that shows it
// exactly (moving it then draws nothing), else composed into the picture.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/module/window_services.h"
#include "platform/pc/click_hold.h"
#include "platform/pc/host.h"
#include "platform/sdl/page_canvas.h"
#include "platform/sdl/view.h"
#include "platform/sdl/x11_errors.h"

namespace vlm::platform::window {

// About 70 frames a second, and never more than one in each refresh of the
// display.
inline constexpr int FramePeriodMs = 14;
// A poll that found nothing blocks on the window's events (which end the wait
// at once), for at most IdleWaitMs: an idle editor wakes about once in that
// time.
inline constexpr int IdleWaitMs = 2000;
// After something the program acts on (a button, a key, the window, the end
// of one of its waits), its next BusyPolls polls do not block: the pass of
// reads that follows a click (every control hit-tested) runs to its end
// however long the system holds it up. Within the pass, the window's events
// are taken in and the picture checked only every PumpEveryPolls polls.
inline constexpr int BusyPolls = 1024;  // a hit test of every control is 120
inline constexpr int PumpEveryPolls = 64;
inline constexpr int TitleNoteMs = 2000;  // how long F12's note stands in the title
// In the web page, movements of the pointer that change nothing may wait in
// SDL's queue while the program sleeps, up to this many events.
inline constexpr int MaxQueuedMotions = 64;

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
  void WakeBy(std::uint64_t ms) override;
  bool SetClipboardText(const char* text) override;
  long long ClipboardText(char* text, long long size) override;
#ifdef __EMSCRIPTEN__
  void TextEntry(bool taking) override { TellPageTextEntry(taking); }
#endif

 private:
  // What the presented picture depends on, to tell whether it changed.
  struct Shown {
    Adapter adapter;
    int x = 0, y = 0;
    bool pointer_visible = false;  // composed into the picture
    PointerMask shape{};
  };
  // What the system cursor was made of, to tell when it must be made again.
  struct CursorKey {
    PointerMask shape{};
    int width = 0, height = 0;
    std::uint32_t black = 0, white = 0;
    bool operator==(const CursorKey&) const = default;
  };

  // The close button: the program is told through its services and decides
  // (no exception leaves the module); the window stays until it ends.
  void RequestClose();
  void HandlePendingEvents();
  // Returns whether the events after it wait for the next poll (a mouse
  // button changed, or the window is to close).
  bool Handle(const SDL_Event& event);
  // Returns whether the key was the window's own or reached the program.
  bool HandleKey(const SDL_KeyboardEvent& key);
  void PointerAt(int window_x, int window_y);
  // Shows the pointer with the system's cursor where it can stand in for the
  // composed one exactly, else hides the system's cursor over the picture.
  void UpdateSystemCursor();
  bool SystemCursorCanShowPointer(const MouseState& mouse) const;
  void SetSystemCursor(const MouseState& mouse);
  void FollowProgramMoves();
  // The pointer as the picture shows it: hidden while the system's cursor shows it.
  MouseState ComposedPointer() const;
  bool PictureChanged() const;
  void PresentIfChanged();
  void PresentWhenDue();
  // The program waits for input: shows what it drew (once a frame period is
  // over) and sleeps on the window's events.
  void WaitForInput();
  void Busy() {
    busy_polls_ = BusyPolls;
    position_reads_at_busy_ = services_.mouse().position_reads;
  }
  void TakeScreenshot();
  // F12's note in the window's title, in place of the program's title until
  // TitleNoteMs have passed; and how long a wait may last before it is due.
  void ShowTitleNote(const std::string& note);
  void EndTitleNoteWhenDue();
  int CapToTitleNote(int wait_ms);
  // The wait shortened to the program's wake-up; whether it is due.
  int CapToWakeUp(int wait_ms);
  bool WakeUpDue();
  void WaitForEvent(int timeout_ms);
  bool HoldingNextButtonChange();
#ifdef __EMSCRIPTEN__
  void CanvasResized();
  bool MotionMayWait() const;
  bool QueuedMotionChangesNothing() const;
#endif

  // Made before SDL starts and dropped after it stops (see x11_errors.h).
  LateWakeUpGuard late_wake_ups_;
  WindowServices services_;
  std::unique_ptr<View> view_;
  std::unique_ptr<Shown> shown_;
  std::unique_ptr<Frame> frame_;  // the picture as last composed, reused
  bool dirty_ = true;             // the window needs drawing whatever the picture
  std::uint64_t last_present_ms_ = 0;
  int frame_period_ms_ = FramePeriodMs;
  int busy_polls_ = 0;   // polls to come that do not block
  unsigned polls_ = 0;   // counts the polls of a busy pass
  bool unseen_ = false;  // the last event changed nothing the program reads
  // Real time: a program the system holds up for a while still sees a tap.
  ClickHold click_hold_{250};
  int cursor_shown_ = -1;         // the system cursor's last state, -1 not set yet
  SDL_Cursor* cursor_ = nullptr;  // the pointer's shape as the system's cursor
  CursorKey cursor_key_;
  bool cursor_is_pointer_ = false;  // the system's cursor shows the pointer now
  // Where the emulated pointer was left after the last events, to notice the
  // program moving it (SetMouseArea), and where the real pointer was sent then.
  int fed_x_ = 0, fed_y_ = 0;
  std::optional<SDL_Point> warped_to_;
  // The real pointer in window coordinates as the events handled left it.
  int pointer_window_x_ = 0, pointer_window_y_ = 0;
  bool pointer_known_ = false;
  // The driver's count of position reads when the last busy pass began (in
  // the web page, movements alone wait while it has not grown since), and
  // whether the page's wait now in progress may let movements be.
  unsigned position_reads_at_busy_ = 0;
#ifdef __EMSCRIPTEN__
  bool motion_may_wait_ = false;
#endif
  std::string title_;                // the program's own title
  std::uint64_t note_until_ms_ = 0;  // 0: no note shown
  std::uint64_t wake_by_ms_ = 0;     // 0: no wake-up asked for
};

}  // namespace vlm::platform::window
