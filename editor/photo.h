// The title box and the photo view.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vlm {

void ShowTitleBox();
void UnpackPhoto();
void ShowPhoto(int team, int driver);

// Decodes a run-length stream into `picture` (pixels past its end are dropped)
// and returns the number of pixels the stream holds.
std::size_t UnpackPhotoStream(std::span<const std::uint8_t> stream, std::span<std::uint8_t> picture);

}  // namespace vlm
