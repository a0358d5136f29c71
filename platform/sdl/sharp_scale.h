// The sharp look drawn by the processor in one pass: the picture as if
// enlarged by whole numbers (each pixel a block of factor_x x factor_y), that
// enlargement then scaled linearly to the area, with the very arithmetic of
// SDL's software renderer (positions from pixel centres in 16.16 fixed point,
// 7-bit weights, both directions rounded once), so the result is the one its
// two passes give. Most rows of the area lie within one picture row and are
// copies of the row above; only the rows across a picture row's edge blend.
// No SDL here, so tests compare it with SDL's own scaler.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/sdl/letterbox.h"

namespace vlm::platform::window {

class SharpScaler {
 public:
  // `picture` is PictureWidth x PictureHeight pixels (0xAARRGGBB), `out` has
  // `height` rows of `pitch` pixels, of which the first `width` are drawn.
  void Scale(const std::uint32_t* picture, Prescale prescale, int width, int height, std::uint32_t* out, int pitch);

 private:
  struct Sample {
    int first = 0, second = 0;  // the picture pixels (column or row) of the two enlarged pixels blended
    int weight = 0;             // the second one's weight, 0 to 128
  };
  static void Samples(int from, int to, int factor, std::vector<Sample>& samples);
  std::vector<Sample> columns_, rows_;
  std::array<int, 4 * PictureWidth> sums_{};         // a row's channels blended across, unrounded
  std::array<std::uint32_t, PictureWidth> mixed_{};  // and rounded down
  bool blends_along_ = false;                        // some columns lie between two picture columns
  int width_ = 0, height_ = 0;
  Prescale prescale_{0, 0};
};

}  // namespace vlm::platform::window
