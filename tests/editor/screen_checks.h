// Checks of what the editor left in video memory: whether a box shows just
// the given texts on its face, drawn the way the editor draws them.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/pc/adapter.h"
#include "video/screen.h"
#include "video/text.h"

namespace vlm::test {

struct TextAt {
  int x, y;
  std::string text;
};

// The box (x1, y1)-(x2, y2) of the screen holds `face` with the texts drawn
// over it in colour 0, and nothing else.
inline ::testing::AssertionResult BoxShows(int x1, int y1, int x2, int y2, int face,
                                           std::initializer_list<TextAt> texts = {}) {
  const auto& memory = platform::TheAdapter().memory;
  std::vector<std::uint8_t> expected(memory.begin(), memory.end());
  std::uint8_t* const kept_target = DrawTarget;
  const std::uint16_t kept_pen = PenColour;
  DrawTarget = expected.data();
  SetPenColour(face);
  FillRectangle(x1, y1, x2, y2);
  for (const TextAt& t : texts) DrawText(t.x, t.y, t.text, 0);
  DrawTarget = kept_target;
  PenColour = kept_pen;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) {
      const std::size_t at = static_cast<std::size_t>(y * platform::ScreenWidth + x);
      if (memory[at] != expected[at])
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is " << int{memory[at]} << ", expected " << int{expected[at]};
    }
  return ::testing::AssertionSuccess();
}

}  // namespace vlm::test
