// The title box and the photo collage: its run-length code, the built-in
// picture, its repainting in a team's and a driver's colours, and the table
// staying in step with the tool that draws it.
#include "editor/photo.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/pc/host.h"
#include "platform/pc/machine.h"
#include "season/season.h"
#include "support/test_support.h"
#include "tables/tables.h"
#include "tables/title.h"
#include "video/screen.h"
#include "video/text.h"

namespace vlm::test {
namespace {

std::vector<std::uint8_t> Unpack(const std::vector<std::uint8_t>& stream, std::size_t* count = nullptr) {
  std::vector<std::uint8_t> picture(16, 0xEE);
  const std::size_t n = UnpackPhotoStream(stream, picture);
  if (count != nullptr) *count = n;
  picture.resize(std::min(n, picture.size()));
  return picture;
}

TEST(UnpackPhotoStream, DecodesRunsAndSinglePixels) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> stream;
    std::vector<std::uint8_t> pixels;
  };
  const Case cases[] = {
      {"a run", {1, 0, 5, 7}, {7, 7, 7, 7, 7}},        {"a pixel, then a run of one", {2, 1, 0, 1, 9}, {2, 9}},
      {"single pixels", {0, 208, 255}, {0, 208, 255}}, {"a run of value 1", {1, 0, 2, 1, 3}, {1, 1, 3}},
      {"a run of none", {4, 1, 0, 0, 6, 5}, {4, 5}},   {"a run cut short is dropped", {3, 1, 0}, {3}},
  };
  for (const Case& c : cases) EXPECT_EQ(Unpack(c.stream), c.pixels) << c.what;
}

TEST(UnpackPhotoStream, ReadsTheCountHighByteFirstAndStopsAtThePicturesEnd) {
  std::size_t count = 0;
  const std::vector<std::uint8_t> picture = Unpack({1, 1, 2, 44, 9}, &count);  // 258 pixels of 44, then 9
  EXPECT_EQ(count, 259u);
  EXPECT_EQ(picture, std::vector<std::uint8_t>(16, 44));  // the rest is counted, not written
}

class PhotoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ResetMachine();
    PhotoBuffer = photo_.data();
    DrawTarget = ScreenSurface();
  }
  void TearDown() override {
    PhotoBuffer = nullptr;
    TheSeason = Season{};
  }
  std::array<std::uint8_t, SurfaceBytes> photo_{};
};

TEST_F(PhotoTest, BuiltInPictureIsWholeAndHoldsNoRunMarker) {
  photo_.fill(1);
  EXPECT_EQ(UnpackPhotoStream(CompressedPhoto(), photo_), static_cast<std::size_t>(SurfaceBytes));
  UnpackPhoto();
  std::set<int> used;
  for (const std::uint8_t p : photo_) used.insert(p);
  EXPECT_EQ(used.count(1), 0u);
  // The car shows every paintable car slot and the helmet every helmet slot
  // and its visor, so a livery shows in the photo as on the main screen.
  for (int slot : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15}) EXPECT_EQ(used.count(208 + slot), 1u) << "car " << slot;
  for (int slot = 2; slot <= 15; ++slot) EXPECT_EQ(used.count(224 + slot), 1u) << "helmet " << slot;
  EXPECT_EQ(used.count(224), 1u) << "visor";
}

TEST_F(PhotoTest, ShowPhotoRepaintsCarAndHelmetIndicesOnTheScreen) {
  TeamEntry& team = TheSeason.Teams[4];
  DriverEntry& driver = TheSeason.Drivers[7];
  for (std::size_t s = 0; s < 16; ++s) {
    team.CarColours[s] = static_cast<std::uint8_t>(100 + s);
    driver.HelmetColours[s] = static_cast<std::uint8_t>(150 + s);
  }
  struct Case {
    std::uint8_t picture, shown;
  };
  const Case cases[] = {
      {208, 100}, {209, 101}, {223, 115},  // car slots 0, 1, 15
      {224, 224}, {225, 225},              // helmet slots 0 and 1 are shown as themselves
      {226, 152}, {239, 165},              // helmet slots 2 and 15
      {0, 0},     {207, 207}, {240, 240}, {38, 38}, {255, 255},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) photo_[i * 997] = cases[i].picture;
  DrawTarget = photo_.data();  // the photo goes to the screen whatever DrawTarget is
  ShowPhoto(4, 7);
  DrawTarget = ScreenSurface();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(ScreenSurface()[i * 997], cases[i].shown) << "index " << int{cases[i].picture};
  }
  EXPECT_EQ(photo_[0], 208);  // the picture itself is kept for the next view
}

// A switched-off slot (car number 0) and a car number above 40 from a season
// file both lead to the blank driver record 0.
TEST_F(PhotoTest, TheBlankDriverRecordPaintsTheHelmetOfCarNumbersWithoutADriver) {
  TheSeason.Drivers[0].HelmetColours.fill(0);
  TheSeason.Drivers[0].HelmetColours[5] = 77;
  TheSeason.Drivers[40].HelmetColours.fill(0);
  photo_[10] = 229;
  for (const int car : {0, 41, 77, 255}) {
    ScreenSurface()[10] = 0;
    ShowPhoto(1, car);
    EXPECT_EQ(ScreenSurface()[10], 77) << "car number " << car;
  }
}

// A host on a virtual clock that only counts the time waited.
class WaitCounter : public platform::Host {
 public:
  void Poll(bool) override {}
  void Present() override {}
  std::uint64_t NowMs() override { return waited; }
  void Delay(int ms) override { waited += static_cast<std::uint64_t>(ms); }
  void ModeChanged(std::uint8_t) override {}
  std::uint64_t waited = 0;
};

TEST_F(PhotoTest, TitleBoxColoursTheVersionByRowAndWaitsOneSecond) {
  WaitCounter host;
  platform::SetHost(&host);
  ClearSurface(77);
  ShowTitleBox();
  platform::SetHost(nullptr);
  EXPECT_EQ(host.waited, 1000u);

  // "1.60" is centred in the box: its pixels are the glyphs' set bits, row r
  // of the text in ramp colour 86 + r; the box face (12) around them stays.
  const int x1 = 92 + (134 - TextWidth("1.60")) / 2;
  int x = x1;
  int ramp_pixels = 0;
  for (const char ch : std::string("1.60")) {
    const Glyph& glyph = FontTable[static_cast<std::size_t>(ch - 32)];
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < glyph.width; ++c) {
        const bool set = glyph.rows[static_cast<std::size_t>(r)] & (0x80 >> c);
        const int expected = set ? 86 + r : 12;
        EXPECT_EQ(ScreenSurface()[320 * (105 + r) + x + c], expected) << ch << " row " << r << " column " << c;
        ramp_pixels += set ? 1 : 0;
      }
    }
    x += glyph.width + 1;
  }
  EXPECT_GT(ramp_pixels, 0);
  for (int column = x1; column <= x1 + TextWidth("1.60"); ++column) {
    EXPECT_EQ(ScreenSurface()[320 * 113 + column], 12) << "row 113, column " << column;
  }
  // The lettering: white at its place, its black shadow one pixel right and down.
  for (int r = 1; r <= 5; ++r) {
    for (int c = 1; c <= 50; ++c) {
      if (TitleLettering[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] == 0) continue;
      EXPECT_EQ(ScreenSurface()[320 * (84 + r) + 133 + c], 8) << c << "," << r;
      const bool covered = r < 5 && c < 50 && TitleLettering[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (!covered) {
        EXPECT_EQ(ScreenSurface()[320 * (85 + r) + 134 + c], 0) << c << "," << r;
      }
    }
  }
  EXPECT_EQ(ScreenSurface()[0], 77);  // nothing outside the box
}

// tables/photo_data.cpp is what the collage tool writes today.
TEST(PhotoData, IsInStepWithTheCollageTool) {
  const TempDir dir;
  const std::string tool = std::string(VELMARIN_BUILD_DIR) + "/tools/" + ExecutableName("photo_collage");
  const RunResult run = RunProgram(tool, {"--data", (dir / "photo_data.cpp").string()}, dir.path());
  ASSERT_EQ(run.exit_code, 0) << tool << ": " << run.err;
  EXPECT_TRUE(ReadText(dir / "photo_data.cpp") == ReadText(std::string(VELMARIN_SOURCE_DIR) + "/tables/photo_data.cpp"))
      << "tables/photo_data.cpp is out of date: run photo_collage --data tables/photo_data.cpp";
}

}  // namespace
}  // namespace vlm::test
