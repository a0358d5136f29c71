// The pointer shapes as the user sees them: each one composited over a
// picture that is not black, pixel by pixel against a drawing of what the
// masks say ('.' the picture shows through, 'X' black, 'o' white).
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "platform/pc/adapter.h"
#include "platform/pc/compose.h"
#include "platform/pc/machine.h"
#include "platform/pc/mouse_driver.h"
#include "tables/tables.h"

namespace vlm::test {
namespace {

using Drawing = std::array<std::string_view, 16>;

// Worked out by hand from the hex masks, row by row.
// clang-format off
constexpr Drawing kArrow = {
    "XX..............",
    "XoX.............",
    "XooX............",
    "XoooX...........",
    "XooooX..........",
    "XoooooX.........",
    "XooooooX........",
    "XoooooooX.......",
    "XooooooooX......",
    "XoooooXXXXX.....",
    "XooXooX.........",
    "XoX.XooX........",
    "XX..XooX........",
    ".....XooX.......",
    ".....XooX.......",
    "......XXX.......",
};
constexpr Drawing kProbe = {
    "XXXXX...........",
    "XooX..XXXX......",
    "XoX..XooooX.....",
    "XX..XooooooX....",
    "X..XooXXXXooX...",
    "...XooX..XooX...",
    "....XX...XooX...",
    "........XooX....",
    ".......XooX.....",
    "......XooX......",
    "......XooX......",
    ".......XX.......",
    "......XooX......",
    "......XooX......",
    ".......XX.......",
    "................",
};
// clang-format on

TEST(PointerShapes, EveryPixelOverAPictureIsWhatTheMasksSay) {
  struct Case {
    const char* name;
    platform::PointerMask shape;
    const Drawing& drawing;
  };
  platform::ResetMachine();
  const Case cases[] = {
      {"the driver's arrow after a reset", platform::TheMouse().shape, kArrow},
      {"ArrowPointer", ArrowPointer, kArrow},
      {"ProbePointer", ProbePointer, kProbe},
  };
  constexpr std::uint8_t kPicture = 0x3C;  // a dialog panel's grey, say
  constexpr int kLeft = 100, kTop = 50;
  for (const Case& c : cases) {
    platform::ResetMachine();
    platform::Adapter& adapter = platform::TheAdapter();
    adapter.memory.fill(kPicture);
    platform::MouseState& mouse = platform::TheMouse();
    mouse.visibility = 0;
    mouse.shape = c.shape;
    mouse.x = 2 * kLeft;
    mouse.y = kTop;
    std::array<std::uint8_t, platform::ScreenBytes> shown{};
    platform::ComposeIndices(adapter, mouse, shown.data());
    for (int row = 0; row < 16; ++row) {
      for (int column = 0; column < 16; ++column) {
        const char want = c.drawing[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
        const std::uint8_t expected = want == 'X' ? 0x00 : want == 'o' ? 0xFF : kPicture;
        EXPECT_EQ(shown[static_cast<std::size_t>((kTop + row) * platform::ScreenWidth + kLeft + column)], expected)
            << c.name << ", row " << row << ", column " << column;
      }
    }
    // Nothing beyond the 16 x 16 square.
    EXPECT_EQ(shown[static_cast<std::size_t>((kTop + 16) * platform::ScreenWidth + kLeft)], kPicture) << c.name;
    EXPECT_EQ(shown[static_cast<std::size_t>(kTop * platform::ScreenWidth + kLeft + 16)], kPicture) << c.name;
  }
}

}  // namespace
}  // namespace vlm::test
