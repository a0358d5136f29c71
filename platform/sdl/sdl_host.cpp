#include "platform/sdl/sdl_host.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/sdl/cursor_image.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/page_canvas.h"
#include "platform/sdl/page_wait.h"
#include "platform/sdl/screenshot.h"

namespace vlm::platform::window {

namespace {

// Whether Wayland's client library could reach a compositor: without a socket
// handed down, a display given by its full path, or XDG_RUNTIME_DIR (an
// absolute path) to find it in, it cannot, and it says "XDG_RUNTIME_DIR is
// invalid or not set in the environment" on standard error as SDL tries it.
bool WaylandReachable() {
  if (SDL_getenv("WAYLAND_SOCKET") != nullptr) return true;
  const char* display = SDL_getenv("WAYLAND_DISPLAY");
  if (display != nullptr && display[0] == '/') return true;
  const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
  return runtime != nullptr && runtime[0] == '/';
}

// SDL_Init of the video, trying SDL's drivers in SDL's own order; Wayland is
// left out where it cannot be reached, so that its library's line does not
// come before the program's own message. A driver named in the environment
// is SDL's alone to try.
int StartVideo() {
  if (SDL_getenv("SDL_VIDEODRIVER") != nullptr || WaylandReachable()) return SDL_Init(SDL_INIT_VIDEO);
  int result = -1;
  for (int i = 0; i < SDL_GetNumVideoDrivers() && result != 0; ++i) {
    const char* driver = SDL_GetVideoDriver(i);
    if (driver == nullptr || SDL_strcmp(driver, "wayland") == 0) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    result = SDL_Init(SDL_INIT_VIDEO);
  }
  return result;
}

}  // namespace

SdlHost::SdlHost(const WindowServices& services)
    : services_(services), shown_(std::make_unique<Shown>()), frame_(new Frame) {
  // The close button is a request the program may decline; SDL would follow
  // it with a quit event of its own, asking a second time.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // The window's class is the desktop entry's StartupWMClass, so that docks
  // and task bars put the window with its entry and icon (SDL would take the
  // executable's name, velmarin). SDL reads the class from the environment
  // when its video starts; a class the user set stays.
  SDL_SetHint(SDL_HINT_APP_NAME, "velmarind");
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", "velmarind", 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", "velmarind", 0);
#ifdef __EMSCRIPTEN__
  // In the web page the keys are those of the canvas and of the page's text
  // input beside it, while one of them has the focus; the page leaves the
  // browser's own keys out (platform/web/page.js).
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#stage");
#endif
  if (StartVideo() != 0) {
    throw std::runtime_error(std::string("cannot start the window system: ") + SDL_GetError());
  }
  // With no display to reach, SDL falls back to drivers that show nothing
  // (the editor would run unseen); only a driver asked for by name may be one.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver != nullptr && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
      (asked == nullptr || SDL_strcasecmp(asked, driver) != 0)) {
    SDL_Quit();
    throw std::runtime_error("no display found (is DISPLAY or WAYLAND_DISPLAY set?)");
  }
  try {
    const WindowSettings defaults;
    const WindowSettings& settings = services_.settings != nullptr ? *services_.settings : defaults;
    view_ = std::make_unique<View>(settings.geometry, settings.scaling);
  } catch (...) {
    SDL_Quit();
    throw;
  }
#ifdef __EMSCRIPTEN__
  FollowPageCanvas(
      view_->window(), [](void* host) { static_cast<SdlHost*>(host)->CanvasResized(); }, this);
#endif
  SDL_StartTextInput();
  // Never more than one frame in each refresh of the display.
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(view_->window());
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    frame_period_ms_ = std::max(FramePeriodMs, (1000 + mode.refresh_rate - 1) / mode.refresh_rate);
  }
  const MouseState& mouse = services_.mouse();
  fed_x_ = mouse.x;
  fed_y_ = mouse.y;
}

SdlHost::~SdlHost() {
#ifdef __EMSCRIPTEN__
  StopFollowingPageCanvas();
#endif
  if (services_.settings != nullptr) services_.settings->geometry = view_->Geometry();
  if (cursor_ != nullptr) {
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_FreeCursor(cursor_);
  }
  view_.reset();
  SDL_Quit();
#ifdef __EMSCRIPTEN__
  TellPageWindowClosed();
#endif
}

void SdlHost::RequestClose() { services_.window_closed(); }

void SdlHost::SetTitle(const char* title) {
  title_ = title;
  if (note_until_ms_ == 0) SDL_SetWindowTitle(view_->window(), title);
}

bool SdlHost::SetClipboardText(const char* text) { return SDL_SetClipboardText(text) == 0; }

long long SdlHost::ClipboardText(char* text, long long size) {
  if (SDL_HasClipboardText() != SDL_TRUE) return -1;
  char* clipboard = SDL_GetClipboardText();
  if (clipboard == nullptr) return -1;
  const long long length = static_cast<long long>(std::strlen(clipboard));
  if (size > 0) {
    const long long kept = std::min(length, size - 1);
    std::memcpy(text, clipboard, static_cast<std::size_t>(kept));
    text[kept] = '\0';
  }
  SDL_free(clipboard);
  return length;
}

void SdlHost::ShowTitleNote(const std::string& note) {
  SDL_SetWindowTitle(view_->window(), note.c_str());
  note_until_ms_ = NowMs() + TitleNoteMs;
}

void SdlHost::EndTitleNoteWhenDue() {
  if (note_until_ms_ == 0 || NowMs() < note_until_ms_) return;
  note_until_ms_ = 0;
  SDL_SetWindowTitle(view_->window(), title_.c_str());
}

int SdlHost::CapToTitleNote(int wait_ms) {
  if (note_until_ms_ == 0) return wait_ms;
  const std::uint64_t now = NowMs();
  return now >= note_until_ms_ ? 0 : static_cast<int>(std::min<std::uint64_t>(wait_ms, note_until_ms_ - now));
}

void SdlHost::WakeBy(std::uint64_t ms) {
  if (wake_by_ms_ == 0 || ms < wake_by_ms_) wake_by_ms_ = ms;
}

int SdlHost::CapToWakeUp(int wait_ms) {
  if (wake_by_ms_ == 0) return wait_ms;
  const std::uint64_t now = NowMs();
  return now >= wake_by_ms_ ? 0 : static_cast<int>(std::min<std::uint64_t>(wait_ms, wake_by_ms_ - now));
}

bool SdlHost::WakeUpDue() {
  if (wake_by_ms_ == 0 || NowMs() < wake_by_ms_) return false;
  wake_by_ms_ = 0;
  return true;
}

void SdlHost::Poll(bool found_nothing) {
  FollowProgramMoves();
  EndTitleNoteWhenDue();
  // A change the program saw is something it acts on, unless it was the
  // pointer moving with no button held: the program only reads that, and the
  // pointer itself is the system's cursor or drawn at the frame rate.
  if (!found_nothing && !unseen_) Busy();
  if (found_nothing) {
    if (busy_polls_ == 0) {
      // Nothing the program times is missed by the block: it times only
      // with Delay, never by polling the clock.
      WaitForInput();
      return;
    }
    --busy_polls_;
    if (++polls_ % PumpEveryPolls != 0) return;
  }
  HandlePendingEvents();
  UpdateSystemCursor();
  PresentWhenDue();
}

void SdlHost::WaitForInput() {
  UpdateSystemCursor();
  int wait = IdleWaitMs;
  if (dirty_ || PictureChanged()) {
    const std::uint64_t since = NowMs() - last_present_ms_;
    if (since >= static_cast<std::uint64_t>(frame_period_ms_)) {
      PresentIfChanged();
    } else {
      wait = frame_period_ms_ - static_cast<int>(since);
    }
  }
  WaitForEvent(CapToWakeUp(CapToTitleNote(wait)));
  // The program's loop polls a few times before it looks at the clock: at its
  // wake-up those polls do not block, as after an event.
  if (WakeUpDue()) Busy();
  UpdateSystemCursor();
}

void SdlHost::PresentWhenDue() {
  if (NowMs() - last_present_ms_ >= static_cast<std::uint64_t>(frame_period_ms_)) PresentIfChanged();
}

void SdlHost::Present() {
  dirty_ = true;
  PresentIfChanged();
}

std::uint64_t SdlHost::NowMs() { return SDL_GetTicks64(); }

void SdlHost::Delay(int milliseconds) {
  const std::uint64_t deadline = NowMs() + static_cast<std::uint64_t>(std::max(milliseconds, 0));
  click_hold_.Waited(services_.mouse());
  FollowProgramMoves();
  HandlePendingEvents();
  UpdateSystemCursor();
  PresentIfChanged();
  // The program draws nothing while it waits: only the window's events (the
  // pointer moved, the window exposed) change the picture, and then it is
  // shown at the frame rate; otherwise the wait sleeps to its end.
  for (std::uint64_t now = NowMs(); now < deadline; now = NowMs()) {
    std::uint64_t wait = deadline - now;
    if (dirty_ || PictureChanged()) {
      const std::uint64_t since = now - last_present_ms_;
      const auto period = static_cast<std::uint64_t>(frame_period_ms_);
      wait = std::min<std::uint64_t>(wait, since >= period ? 0 : period - since);
    }
    wait = static_cast<std::uint64_t>(CapToTitleNote(static_cast<int>(wait)));
    if (wait > 0) WaitForEvent(static_cast<int>(wait));
    EndTitleNoteWhenDue();
    UpdateSystemCursor();
    PresentWhenDue();
  }
  Busy();
}

void SdlHost::ModeChanged(std::uint8_t mode) {
  if (mode == GraphicsMode) {
    view_->Show();
    dirty_ = true;
    PresentIfChanged();
  } else if (view_->Shown()) {
    view_->Hide();
  }
}

// Events are taken up to the first change of a mouse button, so that the
// program sees every press and every release: a quick click (a touchpad tap,
// or a press and release queued while the program was busy) would otherwise
// go down and up within one poll and never be seen.
// While a button change is held, the keyboard and the window's own events
// (all that SDL numbers below the mouse's) are taken past it: only the mouse
// keeps its order.
void SdlHost::HandlePendingEvents() {
  SDL_Event event;
  for (;;) {
    if (HoldingNextButtonChange()) {
      if (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_MOUSEMOTION - 1) != 1) return;
    } else if (SDL_PollEvent(&event) == 0) {
      return;
    }
    if (Handle(event)) return;
  }
}

void SdlHost::WaitForEvent(int timeout_ms) {
  if (HoldingNextButtonChange()) {
    SDL_Delay(1);
    return;
  }
#ifdef __EMSCRIPTEN__
  SDL_PumpEvents();
  if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 0) {
    motion_may_wait_ = MotionMayWait();
    WaitForPageInput(
        timeout_ms, [](void* host) { return static_cast<SdlHost*>(host)->QueuedMotionChangesNothing(); }, this);
    motion_may_wait_ = false;
    SDL_PumpEvents();
  }
  HandlePendingEvents();
#else
  if (SDL_WaitEventTimeout(nullptr, timeout_ms) != 0) HandlePendingEvents();
#endif
}

#ifdef __EMSCRIPTEN__
// The page gave the canvas another size: the window takes it and the picture
// is drawn at the new size before the browser shows the page again, so that
// no frame shows the cleared bitmap.
void SdlHost::CanvasResized() {
  int width = 0, height = 0;
  if (!PageCanvasPixels(width, height)) return;
  SDL_SetWindowSize(view_->window(), width, height);
  dirty_ = true;
  PresentWithinPageCall([](void* host) { static_cast<SdlHost*>(host)->PresentIfChanged(); }, this);
}

// A movement alone may leave the page's wait as it is while the system's
// cursor shows the pointer and the program has not read the position since
// its last busy pass began: that pass ran its loop round many times, so the
// loop it waits in polls only what a movement does not change (every action
// and every end of a Delay starts a new pass), and nothing shown changes.
bool SdlHost::MotionMayWait() const {
  const MouseState& mouse = services_.mouse();
  return view_->Shown() && cursor_is_pointer_ && !warped_to_ && !dirty_ && mouse.buttons == 0 &&
         mouse.position_reads == position_reads_at_busy_;
}

// Whether all SDL has queued during the wait is such movement, with no button
// held, to where the system's cursor still shows the pointer exactly: over the
// picture and within the driver's ranges, so that the emulated pointer follows
// it to the same pixel. The events stay queued for the program's next pass;
// past MaxQueuedMotions of them the program wakes to take them.
bool SdlHost::QueuedMotionChangesNothing() const {
  if (!motion_may_wait_) return false;
  SDL_Event events[MaxQueuedMotions];
  const int count = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  if (count <= 0 || count > MaxQueuedMotions) return false;
  if (SDL_PeepEvents(events, count, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != count) return false;
  const MouseState& mouse = services_.mouse();
  const Rect area = view_->PictureArea();
  for (int i = 0; i < count; ++i) {
    const SDL_Event& event = events[i];
    if (event.type != SDL_MOUSEMOTION || event.motion.state != 0) return false;
    int x = event.motion.x, y = event.motion.y;
    view_->WindowToOutput(x, y);
    if (x < area.x || x >= area.x + area.w || y < area.y || y >= area.y + area.h) return false;
    const DriverPoint point = DriverFromOutput(area, x, y);
    if (point.x < mouse.min_x || point.x > mouse.max_x || point.y < mouse.min_y || point.y > mouse.max_y) return false;
  }
  return true;
}
#endif

// A button change waits while the one before it is held (platform/pc/click_hold.h).
bool SdlHost::HoldingNextButtonChange() {
  if (!click_hold_.Holding(services_.mouse(), NowMs())) return false;
  SDL_PumpEvents();
  SDL_Event next;
  if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1) return false;
  return next.type == SDL_MOUSEBUTTONDOWN || next.type == SDL_MOUSEBUTTONUP;
}

// What the program acts on starts a busy pass; the pointer moving with no
// button held, a key let go and a key that gives the program nothing (Ctrl
// alone) change nothing it acts on and start none.
bool SdlHost::Handle(const SDL_Event& event) {
  unseen_ = false;
  bool stop = false;  // the events after this one wait for the next poll
  switch (event.type) {
    case SDL_QUIT:
      RequestClose();
      stop = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        RequestClose();
        stop = true;
        break;
      }
      view_->Track(event.window);
      dirty_ = true;  // resized, exposed, shown: draw again
      break;
    case SDL_MOUSEMOTION:
      unseen_ = services_.mouse().buttons == 0;
      PointerAt(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEWHEEL: {
      // Wheel drivers count a notch towards the user as +1; SDL reports it as -1.
      const int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? event.wheel.y : -event.wheel.y;
      if (notches != 0) services_.mouse_wheel_moved(notches);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // The position first, so that a click counts where it was made.
      PointerAt(event.button.x, event.button.y);
      const int bit = event.button.button == SDL_BUTTON_LEFT     ? 0
                      : event.button.button == SDL_BUTTON_RIGHT  ? 1
                      : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                 : -1;
      if (bit < 0) break;
      services_.mouse_button_changed(bit, event.type == SDL_MOUSEBUTTONDOWN);
      click_hold_.Changed(NowMs());
      stop = true;
      break;
    }
    case SDL_KEYUP:
      unseen_ = true;
      break;
    case SDL_KEYDOWN:
      unseen_ = !HandleKey(event.key);
      break;
    case SDL_DROPFILE:
      // A file manager's drop (XDND on X11): the path goes to the program,
      // which decides what the file is.
      if (event.drop.file != nullptr) {
        services_.file_dropped(event.drop.file);
        SDL_free(event.drop.file);
      }
      break;
    case SDL_DROPTEXT:
      // Text dragged from a browser or a chat: a season link, as likely as not.
      if (event.drop.file != nullptr) {
        services_.text_dropped(event.drop.file);
        SDL_free(event.drop.file);
      }
      break;
    case SDL_TEXTINPUT:
      services_.set_shift_flags(0);
      services_.text_typed(event.text.text);
      break;
    default:
      break;
  }
  if (!unseen_) Busy();
  return stop;
}

bool SdlHost::HandleKey(const SDL_KeyboardEvent& key) {
  switch (WindowCommandFor(key.keysym.sym, key.keysym.mod)) {
    case WindowCommand::ToggleFullscreen:
      if (key.repeat == 0) view_->ToggleFullscreen();
      return true;
    case WindowCommand::Screenshot:
      if (key.repeat == 0) TakeScreenshot();
      return true;
    case WindowCommand::None:
      break;
  }
  // Held keys repeat, as the BIOS's typematic repeat does.
  const auto bios = BiosKeyForKeycode(key.keysym.sym, key.keysym.mod);
  if (!bios) return false;
  services_.set_shift_flags(ShiftFlagsFor(key.keysym.mod));
  if (bios->code == 0) {
    services_.push_extended_key(bios->scan);
  } else {
    services_.push_key(bios->code);
  }
  return true;
}

void SdlHost::PointerAt(int window_x, int window_y) {
  pointer_window_x_ = window_x;
  pointer_window_y_ = window_y;
  pointer_known_ = true;
  DriverPoint point;
  if (warped_to_ && warped_to_->x == window_x && warped_to_->y == window_y) {
    // The echo of our own warp: keep the position the program asked for
    // rather than one rounded through window pixels.
    point = {fed_x_, fed_y_};
  } else {
    int x = window_x, y = window_y;
    view_->WindowToOutput(x, y);
    point = DriverFromOutput(view_->PictureArea(), x, y);
  }
  warped_to_.reset();
  services_.mouse_moved_to(point.x, point.y);
  const MouseState& mouse = services_.mouse();
  fed_x_ = mouse.x;
  fed_y_ = mouse.y;
}

void SdlHost::UpdateSystemCursor() {
  if (!view_->Shown()) return;
  // Where the last event handled put the real pointer (SDL's own state may
  // be ahead of it, at events still queued).
  int x = pointer_window_x_, y = pointer_window_y_;
  if (!pointer_known_) SDL_GetMouseState(&x, &y);
  view_->WindowToOutput(x, y);
  const Rect area = view_->PictureArea();
  const bool over_picture = x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
  const MouseState& mouse = services_.mouse();
  bool as_pointer = false;
  if (over_picture && SystemCursorCanShowPointer(mouse)) {
    // Only where the real pointer is on the emulated one's pixel: the
    // driver's ranges may hold the emulated one back.
    const DriverPoint real = DriverFromOutput(area, x, y);
    as_pointer = (real.x >> 1) == (mouse.x >> 1) && real.y == mouse.y;
  }
  if (as_pointer) {
    SetSystemCursor(mouse);
  } else if (cursor_is_pointer_) {
    SDL_SetCursor(SDL_GetDefaultCursor());
  }
  cursor_is_pointer_ = as_pointer;
  // Over the picture the system's cursor is the pointer or nothing: the
  // driver's own counter hides and shows the pointer, SDL's is only on/off.
  const int show = as_pointer || !over_picture ? SDL_ENABLE : SDL_DISABLE;
  if (show != cursor_shown_) {
    SDL_ShowCursor(show);
    cursor_shown_ = show;
  }
}

bool SdlHost::SystemCursorCanShowPointer(const MouseState& mouse) const {
  return mouse.visibility >= 0 && ShapeHasNoInvertingPixel(mouse.shape) && SDL_GetMouseFocus() == view_->window() &&
         !warped_to_;
}

// The cursor in the pointer's shape and colours, at the picture's scale in
// window pixels, made again when any of those change.
void SdlHost::SetSystemCursor(const MouseState& mouse) {
  const Rect area = view_->PictureArea();
  int width = area.w, height = area.h;
  view_->OutputToWindow(width, height);
  const Adapter& adapter = services_.adapter();
  const auto rgb = [](const DacEntry& e) {
    return (std::uint32_t{Dac6To8(e.red)} << 16) | (std::uint32_t{Dac6To8(e.green)} << 8) | Dac6To8(e.blue);
  };
  const CursorKey key{mouse.shape, width, height, rgb(adapter.dac[0]), rgb(adapter.dac[255])};
  if (cursor_ == nullptr || !(key == cursor_key_)) {
    CursorImage image = MakeCursorImage(key.shape, key.width, key.height, key.black, key.white);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Cursor* made = surface != nullptr ? SDL_CreateColorCursor(surface, 0, 0) : nullptr;
    if (surface != nullptr) SDL_FreeSurface(surface);
    if (made == nullptr) return;  // the composed pointer stays
    SDL_SetCursor(made);
    if (cursor_ != nullptr) SDL_FreeCursor(cursor_);
    cursor_ = made;
    cursor_key_ = key;
  } else if (!cursor_is_pointer_) {
    SDL_SetCursor(cursor_);
  }
}

// The program moved the emulated pointer (SetMouseArea, or a new range that
// took it along): the real pointer follows, so that the next movement of the
// mouse starts from there instead of jumping back.
void SdlHost::FollowProgramMoves() {
  const MouseState& mouse = services_.mouse();
  if (mouse.x == fed_x_ && mouse.y == fed_y_) return;
  fed_x_ = mouse.x;
  fed_y_ = mouse.y;
  if (!view_->Shown() || SDL_GetMouseFocus() != view_->window()) return;
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_MOUSEMOTION);  // movements from before the program's move
  const OutputPoint target = OutputFromDriver(view_->PictureArea(), mouse.x, mouse.y);
  int x = target.x, y = target.y;
  view_->OutputToWindow(x, y);
  SDL_WarpMouseInWindow(view_->window(), x, y);
  warped_to_ = SDL_Point{x, y};
  pointer_window_x_ = x;
  pointer_window_y_ = y;
}

MouseState SdlHost::ComposedPointer() const {
  MouseState mouse = services_.mouse();
  if (cursor_is_pointer_) mouse.visibility = -1;
  return mouse;
}

bool SdlHost::PictureChanged() const {
  const Adapter& adapter = services_.adapter();
  const MouseState mouse = ComposedPointer();
  const bool visible = mouse.visibility >= 0;
  if (visible != shown_->pointer_visible) return true;
  if (visible && (mouse.x != shown_->x || mouse.y != shown_->y || mouse.shape != shown_->shape)) return true;
  return adapter.memory != shown_->adapter.memory || adapter.dac != shown_->adapter.dac;
}

void SdlHost::PresentIfChanged() {
  if (!view_->Shown()) return;
  if (!dirty_ && !PictureChanged()) return;
  const Adapter& adapter = services_.adapter();
  const MouseState mouse = ComposedPointer();
  services_.compose_frame(adapter, mouse, frame_->data());
  view_->Present(*frame_);
  shown_->adapter = adapter;
  shown_->x = mouse.x;
  shown_->y = mouse.y;
  shown_->pointer_visible = mouse.visibility >= 0;
  shown_->shape = mouse.shape;
  dirty_ = false;
  last_present_ms_ = NowMs();
}

void SdlHost::TakeScreenshot() {
  auto frame = std::make_unique<Frame>();
  services_.compose_frame(services_.adapter(), services_.mouse(), frame->data());
  ShowTitleNote(SaveScreenshot(services_.settings != nullptr ? services_.settings->screenshot_folder : "",
                               frame->data(), services_.write_screenshot));
}

}  // namespace vlm::platform::window
