// A host that plays a list of mouse and keyboard steps on a virtual clock, so
// a dialog can be run in-process and its effects checked afterwards. Each
// step happens 20 ms after the one before it; a poll advances the clock by
// 1 ms, a wait by its length. When the steps have run out and 100 ms more
// have passed, polls throw WindowClosed.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/pc/host.h"

namespace vlm::test {

inline constexpr int Left = 1, Right = 2;

class StepHost : public platform::Host {
 public:
  StepHost& Move(int x, int y);  // screen pixels
  StepHost& Down(int button);
  StepHost& Up(int button);
  StepHost& Click(int x, int y, int button = Left);  // move, down, 50 ms, up
  StepHost& Key(std::uint8_t code);
  StepHost& ExtendedKey(std::uint8_t scan);
  StepHost& Wheel(int notches);  // down positive
  StepHost& Wait(int ms);
  // Runs `check` at this point of the steps, inside the program's poll.
  StepHost& Call(std::function<void()> check);

  void Poll(bool found_nothing) override;
  void Present() override {}
  std::uint64_t NowMs() override { return now_; }
  void Delay(int milliseconds) override;
  void ModeChanged(std::uint8_t) override {}

 private:
  struct Event {
    std::uint64_t at;
    std::function<void()> apply;
  };
  StepHost& At(std::uint64_t at, std::function<void()> apply);
  void RunDue();

  std::vector<Event> events_;
  std::size_t next_ = 0;
  std::uint64_t now_ = 0;
  std::uint64_t step_time_ = 0;  // when the next added step happens
};

// Runs a dialog against the host's steps. True when it returned by itself,
// false when it was still open when the steps ran out.
bool RunDialog(const std::function<void()>& dialog);

}  // namespace vlm::test
