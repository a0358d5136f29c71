// Helpers for the picture tests: the screen as a byte grid, and a scratch
// surface that DrawTarget points at while a test draws into it.
#pragma once

#include <cstdint>
#include <vector>

#include "video/screen.h"

namespace vlm::test {

inline std::uint8_t ScreenAt(int x, int y) { return ScreenSurface()[320 * y + x]; }

// A 320 x 200 surface filled with `background`; DrawTarget points at it for
// the object's life and goes back to the screen afterwards.
class ScratchSurface {
 public:
  explicit ScratchSurface(std::uint8_t background) : bytes_(SurfaceBytes, background) { DrawTarget = bytes_.data(); }
  ~ScratchSurface() { DrawTarget = ScreenSurface(); }
  ScratchSurface(const ScratchSurface&) = delete;
  ScratchSurface& operator=(const ScratchSurface&) = delete;

  std::uint8_t At(int x, int y) const { return bytes_[static_cast<std::size_t>(320 * y + x)]; }
  std::uint8_t& At(int x, int y) { return bytes_[static_cast<std::size_t>(320 * y + x)]; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace vlm::test
