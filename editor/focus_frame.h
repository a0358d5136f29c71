// The frame of a focus cursor: a white ring inside a black one (the colours of
// the pointer's outline, which show on every colour of a season) drawn into
// the screen round a box, with the pixels under it kept so that lifting it
// puts the screen back exactly. A box at the screen's edge has its frame drawn
// over its own edge.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace vlm {

struct FocusBox {
  int x1, y1, x2, y2;
};

class FocusFrame {
 public:
  // Draws the frame round `box`, lifting the one drawn before.
  void Draw(const FocusBox& box);
  // Puts back what the frame covered; nothing when none is drawn.
  void Lift();
  bool Drawn() const { return !under_.empty(); }
  // Forgets the frame without touching the screen (the screen was drawn anew).
  void Forget() { under_.clear(); }

 private:
  void Ring(const FocusBox& box, int out, int colour);
  std::vector<std::pair<int, std::uint8_t>> under_;
};

}  // namespace vlm
