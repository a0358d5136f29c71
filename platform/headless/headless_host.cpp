/*
 * Plays a parsed script as timed input to a program that polls for it. The constructor flattens
 * the steps into events_, ordered by time, and next_event_ marks the first one not yet applied.
 * Poll and Delay move the virtual clock and call RunDueEvents, which applies the due events in
 * order and stops at a button change that must wait. Keys pass one more stage: they queue in
 * typed_, from which FeedKeys moves them into the keyboard buffer. Pictures are composed from the
 * adapter and mouse state only when asked for.
 */
#include "platform/headless/headless_host.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "platform/dos/file_names.h"
#include "platform/pc/adapter.h"
#include "platform/pc/compose.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"
#include "platform/png/png_writer.h"

namespace vlm::platform {

namespace {

constexpr std::uint64_t kStepGap = 20;
// click_hold_ is built with the same 50 in the header. Change both together, or the release of an
// ordinary click may come late.
constexpr std::uint64_t kClickHold = 50;
constexpr std::uint64_t kGraceAfterScript = 100;
// A button change waits for the keys typed before it, as a typist's click
// comes after the letters: the program reads a key a poll, a millisecond of
// this clock each, where a real keyboard's keys are read at once. At most this
// long past its time, for a program that reads no keys just then.
constexpr std::uint64_t kKeysFirst = 1000;

int ButtonBit(MouseButton button) { return button == MouseButton::Left ? 0 : 1; }

}  // namespace

HeadlessHost::HeadlessHost(Script script, std::string shot_directory) : shot_directory_(std::move(shot_directory)) {
  BuildTimeline(script);
}

// `next` is when the next step happens; `gap_pending` says that it still holds
// the ordinary 20 ms gap, which a `wait` replaces.
void HeadlessHost::BuildTimeline(const Script& script) {
  std::uint64_t next = 0;
  bool gap_pending = false;
  auto finish_step = [&](std::uint64_t end) {
    next = end + kStepGap;
    gap_pending = true;
  };
  for (const ScriptStep& step : script.steps) {
    Event event;
    event.at = next;
    switch (step.kind) {
      case StepKind::Wait:
        // After a step that ended at 50, `next` is 70. `wait 200` takes the 20 back and gives 250;
        // a second `wait 100` directly after it gives 350, since no gap is left to take back.
        if (gap_pending) next -= kStepGap;
        gap_pending = false;
        next += static_cast<std::uint64_t>(step.ms);
        continue;
      case StepKind::Move:
        event.action = Action::Move;
        event.x = step.x;
        event.y = step.y;
        events_.push_back(event);
        break;
      case StepKind::Down:
      case StepKind::Up:
        event.action = step.kind == StepKind::Down ? Action::Down : Action::Up;
        event.button = step.button;
        events_.push_back(event);
        break;
      case StepKind::Click: {
        // One Event is altered and copied into the list three times. For a click at 100 the move
        // and the press are at 100 and the release at 150, or at 100 when quick, so the next step
        // falls at 170 or 120.
        event.x = step.x;
        event.y = step.y;
        event.button = step.button;
        event.action = Action::Move;
        events_.push_back(event);
        event.action = Action::Down;
        events_.push_back(event);
        event.action = Action::Up;
        event.at = next + (step.quick ? 0 : kClickHold);
        events_.push_back(event);
        finish_step(event.at);
        continue;
      }
      case StepKind::Key:
      case StepKind::Type:
        event.action = Action::Key;
        // All characters of a `type` step share one time, however long the text; FeedKeys does the
        // pacing.
        for (const KeyStroke& key : step.keys) {
          event.key = key;
          events_.push_back(event);
        }
        break;
      case StepKind::Shot:
        event.action = Action::Shot;
        event.file = step.file;
        events_.push_back(event);
        break;
      case StepKind::Wheel:
        event.action = Action::Wheel;
        // A wheel step carries its notches in `ms`, which is no duration here.
        event.notches = step.ms;
        events_.push_back(event);
        break;
      case StepKind::Close:
        event.action = Action::Close;
        events_.push_back(event);
        break;
      case StepKind::Drop:
      case StepKind::DropText:
      case StepKind::Clipboard:
        event.action = step.kind == StepKind::Drop       ? Action::Drop
                       : step.kind == StepKind::DropText ? Action::DropText
                                                         : Action::Clipboard;
        event.file = step.file;
        events_.push_back(event);
        break;
    }
    finish_step(event.at);
  }
  // The gap after the last step does not count, but a trailing wait does: a lone click gives 50, a
  // click and `wait 200` give 250.
  script_length_ = gap_pending ? next - kStepGap : next;
}

void HeadlessHost::Poll(bool /*found_nothing*/) {
  if (!started_) {
    started_ = true;
    start_ = now_;
  }
  // Tested before the events run, so the poll that applies the last event still returns normally.
  // With a start at 10 and a length of 50, polls throw from 160 on, or later if a held button
  // change has kept the script from finishing.
  if (ScriptDone() && now_ >= start_ + script_length_ + kGraceAfterScript) throw WindowClosed();
  // The poll sees what is due now; then its millisecond passes.
  RunDueEvents();
  now_ += 1;
}

// There is no window to update; PictureArgb and PictureIndices compose the screen on demand.
void HeadlessHost::Present() {}

void HeadlessHost::Delay(int milliseconds) {
  // The test also guards the cast: a negative length would become a huge unsigned one.
  if (milliseconds > 0) Advance(static_cast<std::uint64_t>(milliseconds));
}

void HeadlessHost::ModeChanged(std::uint8_t mode) { last_mode_ = mode; }

void HeadlessHost::Advance(std::uint64_t milliseconds) {
  // click_hold_ must hear of the wait before RunDueEvents asks it whether a button change is still
  // held.
  click_hold_.Waited(TheMouse());
  now_ += milliseconds;
  // Before the first poll the clock runs but start_ is not set, so no event can be due yet.
  if (started_) RunDueEvents();
}

void HeadlessHost::RunDueEvents() {
  while (next_event_ < events_.size() && start_ + events_[next_event_].at <= now_) {
    const Event& event = events_[next_event_];
    const bool button = event.action == Action::Down || event.action == Action::Up;
    // Leaving the loop, rather than skipping the event, keeps the script's order: a move or shot
    // after a held release waits too.
    if (button && click_hold_.Holding(TheMouse(), now_)) break;
    const bool keys_waiting = !typed_.empty() || KeysInBuffer() > 0;
    // Keys count as waiting both in typed_ and in the keyboard buffer. A press meant for 200 after
    // the start goes ahead once both are empty, or at 1200 at the latest as far as keys are
    // concerned.
    if (button && keys_waiting && now_ < start_ + events_[next_event_].at + kKeysFirst) break;
    ++next_event_;
    Apply(event);
    if (button) click_hold_.Changed(now_);
  }
  // Runs even when no event was due, because the program may have read keys since the last call
  // and made room.
  FeedKeys();
}

void HeadlessHost::Apply(const Event& event) {
  switch (event.action) {
    case Action::Move:
      // The mouse driver counts 640 columns across the 320-pixel screen, so pixel 319 becomes 638;
      // rows are not scaled.
      MouseMovedTo(2 * event.x, event.y);
      break;
    case Action::Down:
    case Action::Up:
      MouseButtonChanged(ButtonBit(event.button), event.action == Action::Down);
      break;
    case Action::Key:
      // New keys join the back of the queue even when the buffer has room, so they cannot overtake
      // earlier ones.
      typed_.push_back(event.key);
      FeedKeys();
      break;
    case Action::Shot:
      TakeShot(event.file);
      break;
    case Action::Wheel:
      MouseWheelMoved(event.notches);
      break;
    case Action::Close:
      RequestClose();
      break;
    case Action::Drop:
      FileDropped(event.file.c_str());
      break;
    case Action::DropText:
      TextDropped(event.file.c_str());
      break;
    case Action::Clipboard:
      SetClipboardText(event.file.c_str());
      break;
  }
}

bool HeadlessHost::SetClipboardText(const char* text) {
  clipboard_ = text;
  // Kept apart from the text, so that an empty text set here (length 0) differs from a clipboard
  // never set (-1).
  has_clipboard_ = true;
  return true;
}

long long HeadlessHost::ClipboardText(char* text, long long size) {
  if (!has_clipboard_) return -1;
  const long long length = static_cast<long long>(clipboard_.size());
  // Returns the full length even when the copy is cut: six characters with a `size` of 4 store
  // three and a NUL, and return 6. A `size` of 0 writes nothing and so asks for the length alone.
  if (size > 0) {
    const long long kept = std::min(length, size - 1);
    clipboard_.copy(text, static_cast<std::size_t>(kept));
    text[kept] = '\0';
  }
  return length;
}

// A script can type faster than the program reads; keys wait here until the
// 16-key buffer has room, so none is lost.
void HeadlessHost::FeedKeys() {
  while (!typed_.empty() && KeysInBuffer() < KeyBufferSize) {
    const KeyStroke key = typed_.front();
    typed_.pop_front();
    // The flags must be set before the push and are cleared after it, so that one key's Ctrl or
    // Shift does not carry over to the next.
    SetShiftFlags(key.flags);
    if (key.code == 0) {
      PushExtendedKey(key.scan);
    } else if (key.character) {
      PushTypedKey({key.code, *key.character});
    } else {
      PushKey(key.code);
    }
    SetShiftFlags(0);
  }
}

std::vector<std::uint8_t> HeadlessHost::PictureIndices() const {
  std::vector<std::uint8_t> indices(ScreenBytes);
  ComposeIndices(TheAdapter(), TheMouse(), indices.data());
  return indices;
}

std::vector<std::uint32_t> HeadlessHost::PictureArgb() const {
  // ScreenBytes serves as the pixel count, one byte being one pixel of the indexed screen; here
  // each element is a whole 32-bit colour.
  std::vector<std::uint32_t> argb(ScreenBytes);
  ComposeFrame(TheAdapter(), TheMouse(), argb.data());
  return argb;
}

void HeadlessHost::TakeShot(const std::string& file) {
  const std::string path = PathIn(shot_directory_, file);
  const std::vector<std::uint32_t> argb = PictureArgb();
  std::string error;
  if (WritePng(path, argb.data(), ScreenWidth, ScreenHeight, &error)) {
    shots_.push_back(path);
  } else {
    // A shot that fails does not stop the run; the caller finds it in FailedShots().
    failed_shots_.push_back(path);
    std::cerr << "velmarin-replay: cannot write shot " << path << ": " << error << '\n';
  }
}

}  // namespace vlm::platform
