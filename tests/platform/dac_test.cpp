/*
 * Checks Dac6To8 for each input from 0 to 63 against floating-point rounding: 32 gives 129.52, so
 * 130 is expected.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/pc/adapter.h"

namespace vlm::platform {
namespace {

TEST(Dac6To8, ScalesEverySixBitValueToTheNearestEightBitOne) {
  for (int v = 0; v < 64; ++v) {
    const long nearest = std::lround(v * 255.0 / 63.0);
    EXPECT_EQ(Dac6To8(static_cast<std::uint8_t>(v)), nearest) << v;
  }
  EXPECT_EQ(Dac6To8(0), 0);
  EXPECT_EQ(Dac6To8(63), 255);
}

}  // namespace
}  // namespace vlm::platform
