/*
 * Queues scripted input as timed events and applies them as the program under test polls or waits.
 * The step methods only add to the queue and push step_time_ forward; nothing reaches the mouse or
 * keyboard until Poll or Delay moves now_ and RunDue catches up. RunDialog turns the exception
 * that ends an exhausted script into a plain result.
 */
#include "dialogs/step_host.h"

#include <utility>

#include "platform/pc/keyboard.h"
#include "platform/pc/mouse_driver.h"
#include "video/mouse.h"

namespace vlm::test {

StepHost& StepHost::At(std::uint64_t at, std::function<void()> apply) {
  events_.push_back({at, std::move(apply)});
  return *this;
}

StepHost& StepHost::Move(int x, int y) {
  At(step_time_, [x, y] { platform::MouseMovedTo(DriverXFromScreen(x), y); });
  step_time_ += 20;
  return *this;
}

StepHost& StepHost::Down(int button) {
  At(step_time_, [button] { platform::MouseButtonChanged(button == Left ? 0 : 1, true); });
  step_time_ += 20;
  return *this;
}

StepHost& StepHost::Up(int button) {
  At(step_time_, [button] { platform::MouseButtonChanged(button == Left ? 0 : 1, false); });
  step_time_ += 20;
  return *this;
}

StepHost& StepHost::Click(int x, int y, int button) {
  const int bit = button == Left ? 0 : 1;
  At(step_time_, [x, y, bit] {
    platform::MouseMovedTo(DriverXFromScreen(x), y);
    platform::MouseButtonChanged(bit, true);
  });
  // A click added at 0 presses at 0 and releases at 50; the next step falls at 70, after the
  // release.
  At(step_time_ + 50, [bit] { platform::MouseButtonChanged(bit, false); });
  step_time_ += 70;
  return *this;
}

StepHost& StepHost::Key(std::uint8_t code) {
  At(step_time_, [code] { platform::PushKey(code); });
  step_time_ += 20;
  return *this;
}

StepHost& StepHost::ExtendedKey(std::uint8_t scan) {
  At(step_time_, [scan] { platform::PushExtendedKey(scan); });
  step_time_ += 20;
  return *this;
}

StepHost& StepHost::Wheel(int notches) {
  At(step_time_, [notches] { platform::MouseWheelMoved(notches); });
  step_time_ += 20;
  return *this;
}

StepHost& StepHost::Wait(int ms) {
  step_time_ += static_cast<std::uint64_t>(ms);
  return *this;
}

StepHost& StepHost::Call(std::function<void()> check) {
  At(step_time_, std::move(check));
  step_time_ += 20;
  return *this;
}

void StepHost::RunDue() {
  // Looks only at the front event, so events must be queued in time order; one long Delay can
  // apply several.
  while (next_ < events_.size() && events_[next_].at <= now_) {
    events_[next_].apply();
    ++next_;
  }
}

void StepHost::Poll(bool) {
  ++now_;
  RunDue();
  // Counted from step_time_, so a trailing Wait postpones the end.
  if (next_ == events_.size() && now_ > step_time_ + 100) throw platform::WindowClosed();
}

// Never throws WindowClosed itself; only a later Poll ends the dialog.
void StepHost::Delay(int milliseconds) {
  now_ += static_cast<std::uint64_t>(milliseconds);
  RunDue();
}

bool RunDialog(const std::function<void()>& dialog) {
  try {
    dialog();
    return true;
  } catch (const platform::WindowClosed&) {
    return false;
  }
}

}  // namespace vlm::test
