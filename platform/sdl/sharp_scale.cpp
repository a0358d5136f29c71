#include "platform/sdl/sharp_scale.h"

#include <cstring>

namespace vlm::platform::window {

namespace {

constexpr int One = 1 << 16;   // 1.0 in 16.16 fixed point
constexpr int WeightBits = 7;  // the weights' precision
constexpr int FullWeight = 1 << WeightBits;

inline int Channel(std::uint32_t pixel, int k) { return static_cast<int>((pixel >> (8 * k)) & 0xFF); }

}  // namespace

// Where each of `to` pixels samples `from` enlarged pixels: its centre mapped
// back in fixed point; the pixels before the first centre take the first
// pixel, those past the last but one take the last.
void SharpScaler::Samples(int from, int to, int factor, std::vector<Sample>& samples) {
  samples.assign(static_cast<std::size_t>(to), Sample{});
  const int step = static_cast<int>((static_cast<std::int64_t>(from) << 16) / to);
  // The first centre, half a pixel, in enlarged pixels (rounded to the
  // nearest 1/65536), less half a pixel.
  std::int64_t position = ((static_cast<std::int64_t>(step) * (One / 2) + One / 2) >> 16) - One / 2;
  for (Sample& sample : samples) {
    int index = 0, weight = 0;
    if (position >= 0 && (position >> 16) > from - 2) {
      index = from > 1 ? from - 2 : 0;
      weight = from > 1 ? FullWeight : 0;
    } else if (position >= 0) {
      index = static_cast<int>(position >> 16);
      weight = static_cast<int>((position >> (16 - WeightBits)) & (FullWeight - 1));
    }
    const int next = index + 1 < from ? index + 1 : index;
    sample = {index / factor, next / factor, weight};
    // Between two enlarged pixels of one picture pixel the weight changes nothing.
    if (sample.first == sample.second) sample.weight = 0;
    position += step;
  }
}

void SharpScaler::Scale(const std::uint32_t* picture, Prescale prescale, int width, int height, std::uint32_t* out,
                        int pitch) {
  if (width <= 0 || height <= 0) return;
  const int from_w = PictureWidth * prescale.factor_x, from_h = PictureHeight * prescale.factor_y;
  if (width != width_ || height != height_ || !(prescale == prescale_)) {
    Samples(from_w, width, prescale.factor_x, columns_);
    Samples(from_h, height, prescale.factor_y, rows_);
    blends_along_ = false;
    for (const Sample& along : columns_) blends_along_ = blends_along_ || along.weight != 0;
    width_ = width;
    height_ = height;
    prescale_ = prescale;
  }
  int last_single = -1, last_single_y = -1;  // the last row drawn from one picture row
  for (int y = 0; y < height; ++y) {
    const Sample across = rows_[static_cast<std::size_t>(y)];
    std::uint32_t* line = out + static_cast<std::ptrdiff_t>(y) * pitch;
    const bool single = across.weight == 0;
    if (single && across.first == last_single) {
      std::memcpy(line, out + static_cast<std::ptrdiff_t>(last_single_y) * pitch, sizeof(std::uint32_t) * width);
      continue;
    }
    // The row blended across, once for each picture column: its channels'
    // sums unrounded (for the pixels blended along too) and rounded down.
    const std::uint32_t* upper = picture + static_cast<std::ptrdiff_t>(across.first) * PictureWidth;
    const std::uint32_t* lower = picture + static_cast<std::ptrdiff_t>(across.second) * PictureWidth;
    if (single && !blends_along_) {
      std::memcpy(mixed_.data(), upper, sizeof(mixed_));
    } else {
      for (int c = 0; c < PictureWidth; ++c) {
        std::uint32_t mixed = 0;
        for (int k = 0; k < 4; ++k) {
          const int sum = Channel(upper[c], k) * (FullWeight - across.weight) + Channel(lower[c], k) * across.weight;
          sums_[static_cast<std::size_t>(4 * c + k)] = sum;
          mixed |= static_cast<std::uint32_t>(sum >> WeightBits) << (8 * k);
        }
        mixed_[static_cast<std::size_t>(c)] = mixed;
      }
    }
    for (int x = 0; x < width; ++x) {
      const Sample along = columns_[static_cast<std::size_t>(x)];
      if (along.weight == 0) {
        line[x] = mixed_[static_cast<std::size_t>(along.first)];
        continue;
      }
      const int* left = &sums_[static_cast<std::size_t>(4 * along.first)];
      const int* right = &sums_[static_cast<std::size_t>(4 * along.second)];
      std::uint32_t pixel = 0;
      for (int k = 0; k < 4; ++k) {
        const int value = (left[k] * (FullWeight - along.weight) + right[k] * along.weight) >> (2 * WeightBits);
        pixel |= static_cast<std::uint32_t>(value) << (8 * k);
      }
      line[x] = pixel;
    }
    if (single) {
      last_single = across.first;
      last_single_y = y;
    }
  }
}

}  // namespace vlm::platform::window
