// A blank screen surface for drawing tests, and a way to list what was drawn.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/pc/machine.h"
#include "video/screen.h"

namespace vlm::test {

using Pixels = std::vector<std::pair<int, int>>;

class DrawingTest : public ::testing::Test {
 protected:
  static constexpr int kPen = 0x5A;

  void SetUp() override {
    platform::ResetMachine();
    DrawTarget = ScreenSurface();
    ClearSurface(0);
    SetPenColour(kPen);
  }
  void TearDown() override { DrawTarget = ScreenSurface(); }

  // Every pixel of the surface that is not 0, in row order.
  static Pixels SetPixels() {
    Pixels set;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        if (DrawTarget[y * 320 + x] != 0) set.emplace_back(x, y);
      }
    }
    return set;
  }

  // The same list sorted in row order, for comparing with a drawn line.
  static Pixels InRowOrder(Pixels pixels) {
    std::sort(pixels.begin(), pixels.end(),
              [](auto a, auto b) { return std::pair(a.second, a.first) < std::pair(b.second, b.first); });
    return pixels;
  }
};

}  // namespace vlm::test
