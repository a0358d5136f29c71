// The season sheet: the built-in season's sheet as stored (a picture looked
// at), and a random season whose cells show exactly the pixels and colours
// that the editor's main screen shows for a team's car, suit and helmets.
#include "editor/season_sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>

#include "editor/palette_sheet.h"
#include "platform/png/png_reader.h"
#include "support/built_in_image.h"
#include "support/editor_session.h"
#include "support/golden.h"
#include "support/test_support.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

const fs::path kGolden = test::GoldenPath("editor", "sheet_built_in");

TEST(SeasonSheet, BuiltInSeasonSheetLooksAsStored) {
  test::TempDir dir;
  fs::create_directory(dir / "data");
  const SeasonImage image = test::BuiltInImage();
  test::WriteBytes(dir / "data/1994.vlm", {image.begin(), image.end()});
  const std::string argv0 = (dir / "velmarin").string();
  std::optional<platform::PngPicture> at_one;
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    const test::RunResult run = test::RunProgram(
        VELMARIN_BINARY, {"--sheet", "1994", "sheet.png", "--scale", std::to_string(scale)}, dir.path(), argv0);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto now = platform::ReadPng((dir / "sheet.png").string());
    ASSERT_TRUE(now.has_value());
    if (scale == 1) {
      EXPECT_TRUE(test::MatchesGolden(kGolden, now->argb, now->width, now->height));
      at_one = now;
      continue;
    }
    // Enlarged: every pixel a sharp 2 x 2 block of the picture at 1x.
    ASSERT_EQ(now->width, at_one->width * scale);
    ASSERT_EQ(now->height, at_one->height * scale);
    int differing = 0;
    for (int y = 0; y < now->height; ++y)
      for (int x = 0; x < now->width; ++x)
        differing += now->argb[static_cast<std::size_t>(y * now->width + x)] !=
                     at_one->argb[static_cast<std::size_t>((y / scale) * at_one->width + x / scale)];
    EXPECT_EQ(differing, 0);
  }
}

// The 4:3 shape: a cell's 140 screen rows 60..199 become 168, the screen rows
// that are multiples of 5 shown twice, as the window's screenshots show them;
// the title band and the gaps count their rows from their top.
TEST(SeasonSheet, WindowShapeRepeatsEveryFifthScreenRow) {
  SheetPicture sheet = DrawSeasonSheet(test::BuiltInImage(), "1994", {});
  // Each row marked with its own number, to follow where it goes.
  for (int y = 0; y < sheet.height; ++y) sheet.indices[static_cast<std::size_t>(y * sheet.width)] = y % 251;
  const SheetPicture tall = SheetInWindowShape(sheet);
  const int bands = SheetTitleHeight + SheetGap;
  EXPECT_EQ(tall.width, sheet.width);
  EXPECT_EQ(tall.height, (bands + 4) + 6 * (SheetCellHeight * 6 / 5 + SheetGap + 1));
  std::vector<int> rows;
  for (int y = 0; y < tall.height; ++y) rows.push_back(tall.indices[static_cast<std::size_t>(y * tall.width)]);
  // The title band: rows 0, 5, 10, 15 twice.
  EXPECT_EQ(std::vector<int>(rows.begin(), rows.begin() + 8), (std::vector<int>{0, 0, 1, 2, 3, 4, 5, 5}));
  // The first cell starts with screen row 60 (a multiple of 5), twice; then
  // screen row 65 (the cell's sixth row) twice.
  const int cell = bands + 4;
  EXPECT_EQ(
      std::vector<int>(rows.begin() + cell, rows.begin() + cell + 9),
      (std::vector<int>{bands, bands, bands + 1, bands + 2, bands + 3, bands + 4, bands + 5, bands + 5, bands + 6}));
  // A row is shown once or twice, in order, every row of the sheet.
  for (std::size_t k = 1; k < rows.size(); ++k) EXPECT_LE((rows[k] - rows[k - 1] + 251) % 251, 1) << k;
}

TEST(PaletteSheet, ShowsEveryEntryOfTheSeasonsPaletteWithItsNumber) {
  SeasonImage image = test::BuiltInImage();
  image[2902 + 3] = 1;  // custom colour 196: red 1, green 2, blue 3
  image[2902 + 4] = 2;
  image[2902 + 5] = 3;
  const SheetPicture sheet = DrawPaletteSheet(image, "1994");
  Season season;
  LoadSeasonImage(season, image);
  EXPECT_EQ(sheet.rgb, SeasonSheetPalette(season));
  EXPECT_EQ(sheet.rgb[196], (4u << 16) | (8u << 8) | 12u);  // 6-bit values as the DAC shows them
  for (int entry = 0; entry < 256; ++entry) {
    SCOPED_TRACE(entry);
    const SheetCellPlace at = PaletteSwatchOf(entry);
    // The swatch's inside is the entry, its frame the ink.
    EXPECT_EQ(sheet.indices[static_cast<std::size_t>((at.top + 5) * sheet.width + at.left + 5)], entry);
    EXPECT_EQ(sheet.indices[static_cast<std::size_t>(at.top * sheet.width + at.left)], 0);
    // Below it, its number in ink: some ink pixels in the rows of the text.
    int ink = 0;
    for (int y = at.top + PaletteSwatchHeight + 2; y < at.top + PaletteSwatchHeight + 10; ++y)
      for (int x = at.left; x < at.left + PaletteSwatchWidth; ++x)
        ink += sheet.indices[static_cast<std::size_t>(y * sheet.width + x)] == 0;
    EXPECT_GT(ink, 5);
  }
  // The numbers differ as the digits do: 1 and 111 are not the same picture.
  auto label = [&](int entry) {
    const SheetCellPlace at = PaletteSwatchOf(entry);
    std::vector<std::uint8_t> pixels;
    for (int y = at.top + PaletteSwatchHeight + 2; y < at.top + PaletteSwatchHeight + 10; ++y)
      for (int x = at.left; x < at.left + PaletteSwatchWidth; ++x)
        pixels.push_back(sheet.indices[static_cast<std::size_t>(y * sheet.width + x)]);
    return pixels;
  };
  EXPECT_NE(label(1), label(111));
  EXPECT_NE(label(12), label(21));
}

// Boxes of the main screen (inclusive) whose pixels the sheet's cell repeats:
// the car and suit panel and the two helmet panels.
struct Box {
  int x1, y1, x2, y2;
};
constexpr Box kPictures[] = {{0, 76, 241, 125}, {24, 141, 102, 199}, {186, 141, 264, 199}};

TEST(SeasonSheet, CellsShowWhatTheMainScreenShows) {
  std::mt19937 random(2024);
  SeasonImage image{};
  for (auto& b : image) b = static_cast<std::uint8_t>(random());
  // Car numbers that lead to drivers, and some that lead past the table.
  for (int t = 1; t <= 4; ++t) {
    image[static_cast<std::size_t>(146 * (t - 1) + 60)] = static_cast<std::uint8_t>(random() % 48);
    image[static_cast<std::size_t>(146 * (t - 1) + 61)] = static_cast<std::uint8_t>(random() % 48);
  }
  for (int team = 1; team <= 4; ++team) {
    SCOPED_TRACE(team);
    test::EditorSession session;
    test::WriteBytes(session.DataDir() / "random.vlm", {image.begin(), image.end()});
    std::string script = "wait 10\n";
    for (int k = 1; k < team; ++k) script += "click 300 117\nwait 300\n";  // ">>"
    script += "move 319 0\n";
    ASSERT_EQ(session.Run(script, {"random"}), 0);
    ASSERT_EQ(TheSeason.CurrentTeam, team);
    const std::vector<std::uint8_t> screen = test::EditorSession::Screen();
    std::vector<std::uint32_t> shown(256);
    for (int i = 0; i < 256; ++i) shown[static_cast<std::size_t>(i)] = test::ColourOf(i) & 0xFFFFFF;

    const SheetPicture sheet = DrawSeasonSheet(image, "random", {});
    const SheetCellPlace cell = SheetCellOf(team);
    int differing = 0, colours_differing = 0;
    for (const Box& box : kPictures) {
      for (int y = box.y1; y <= box.y2; ++y) {
        for (int x = box.x1; x <= box.x2; ++x) {
          const std::uint8_t on_screen = screen[static_cast<std::size_t>(y * 320 + x)];
          const std::uint8_t on_sheet =
              sheet.indices[static_cast<std::size_t>((cell.top + y - SheetCellTop) * sheet.width + cell.left + x)];
          differing += on_screen != on_sheet;
          colours_differing += shown[on_screen] != sheet.rgb[on_sheet];
        }
      }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(colours_differing, 0) << "the sheet's palette is not the editor's";
  }
}

}  // namespace
}  // namespace vlm
