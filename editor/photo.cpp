// The title box shown at start, and the photo collage: unpacked once from its
// run-length code, shown with the current team's and driver's colours.
//
// Run-length code, read token by token from the start of the stream:
//   1, count high, count low, value   `count` pixels of `value`
//   any other byte b                  one pixel of value b
#include "editor/photo.h"

#include <cstddef>
#include <string_view>

#include "editor/buttons.h"
#include "platform/pc/clock.h"
#include "season/season.h"
#include "tables/tables.h"
#include "tables/title.h"
#include "video/screen.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr std::string_view kTitle = "Velmarindpilot";
constexpr std::string_view kVersion = "1.60";

// The lettering's set pixels, column c and row r counted from 1, at (x + c, y + r).
void PutLettering(int x, int y) {
  for (int r = 1; r <= 5; ++r) {
    for (int c = 1; c <= 50; ++c) {
      if (TitleLettering[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] != 0) PutPixel(x + c, y + r);
    }
  }
}

}  // namespace

void ShowTitleBox() {
  DrawRaisedBox(92, 50, 226, 120, 12);
  const int x0 = 92 + (134 - TextWidth(kTitle)) / 2;
  DrawText(x0 + 2, 60, kTitle, 0);
  DrawText(x0 + 1, 59, kTitle, 8);
  SetPenColour(0);
  PutLettering(134, 85);
  SetPenColour(8);
  PutLettering(133, 84);
  const int w2 = TextWidth(kVersion);
  const int x1 = 92 + (134 - w2) / 2;
  DrawText(x1, 105, kVersion, 0);
  for (int y = 105; y <= 113; ++y) {
    SetPenColour(VersionRamp[static_cast<std::size_t>(y - 105)]);
    for (int x = x1; x <= x1 + w2; ++x) {
      if (GetPixel(x, y) == 0) PutPixel(x, y);
    }
  }
  platform::Delay(1000);
}

std::size_t UnpackPhotoStream(std::span<const std::uint8_t> stream, std::span<std::uint8_t> picture) {
  std::size_t in = 0;
  std::size_t out = 0;
  // Pixels past the picture's end are counted but not written, so a stream
  // that holds more than the picture cannot run past its buffer.
  const auto put = [&](std::uint8_t value) {
    if (out < picture.size()) picture[out] = value;
    ++out;
  };
  while (in < stream.size()) {
    const std::uint8_t b = stream[in++];
    if (b != 1) {
      put(b);
      continue;
    }
    if (stream.size() - in < 3) break;  // a run cut short by the stream's end
    const int count = stream[in] * 256 + stream[in + 1];
    const std::uint8_t value = stream[in + 2];
    in += 3;
    for (int k = 0; k < count; ++k) put(value);
  }
  return out;
}

void UnpackPhoto() { UnpackPhotoStream(CompressedPhoto(), std::span<std::uint8_t>(PhotoBuffer, SurfaceBytes)); }

void ShowPhoto(int team, int driver) {
  const TeamEntry& car = TheSeason.Teams.at(static_cast<std::size_t>(team));
  // `driver` is a slot's car number: 0 and numbers above 40 lead to the blank record.
  const DriverEntry& helmet = TheSeason.DriverOfCar(driver);
  std::uint8_t* screen = ScreenSurface();
  for (int i = 0; i < SurfaceBytes; ++i) {
    const std::uint8_t p = PhotoBuffer[i];
    if (p >= 208 && p <= 223) {
      screen[i] = car.CarColours[static_cast<std::size_t>(p - 208)];
    } else if (p >= 226 && p <= 239) {
      screen[i] = helmet.HelmetColours[static_cast<std::size_t>(p - 224)];
    } else {
      screen[i] = p;
    }
  }
}

}  // namespace vlm
