// Recognising the game variant by its version text, and the offsets chosen for it.
#include "season/game_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/game_fixture.h"
#include "support/test_support.h"

namespace vlm {
namespace {

struct DetectCase {
  const char* name;
  // The length is part of the case, so that a file can end right at, or inside, the place of a
  // version text.
  std::size_t size;
  std::vector<std::pair<std::int32_t, std::string>> texts;  // written over the pattern
  int variant;                                              // 0: not recognised
};

// Each variant has its own offset for the same 12-byte text. The order of the variants decides,
// not that of the offsets: variant 1 lies furthest into the file but gives way to the others. The
// places of 2 and 3 overlap by two bytes, so one file can't hold both texts whole; with all three,
// the text of 3 is written last and stays complete.
const DetectCase kDetectCases[] = {
    {"no signature", test::SyntheticGameBytes, {}, 0},
    {"variant 1 alone", test::SyntheticGameBytes, {{0x33841, "Version 1.05"}}, 1},
    {"variant 2 alone", test::SyntheticGameBytes, {{0x33803, "Version 1.05"}}, 2},
    {"variant 3 alone", test::SyntheticGameBytes, {{0x3380D, "Version 1.05"}}, 3},
    {"1 and 3: the higher wins", test::SyntheticGameBytes, {{0x33841, "Version 1.05"}, {0x3380D, "Version 1.05"}}, 3},
    {"1 and 2: the higher wins", test::SyntheticGameBytes, {{0x33841, "Version 1.05"}, {0x33803, "Version 1.05"}}, 2},
    {"all three",
     test::SyntheticGameBytes,
     {{0x33841, "Version 1.05"}, {0x33803, "Version 1.05"}, {0x3380D, "Version 1.05"}},
     3},
    {"lower-case first letter", test::SyntheticGameBytes, {{0x33841, "version 1.05"}}, 0},
    {"another last digit", test::SyntheticGameBytes, {{0x33803, "Version 1.06"}}, 0},
    {"one byte off", test::SyntheticGameBytes, {{0x33842, "Version 1.05"}}, 0},
    {"text ends exactly at the end of the file", 0x33803 + 12, {{0x33803, "Version 1.05"}}, 2},
    {"file one byte too short for the text", 0x33803 + 11, {{0x33803, "Version 1.0"}}, 0},
    {"file ends before the first offset", 1000, {}, 0},
    {"empty file", 0, {}, 0},
};

TEST(GameVariant, RecognisesTheVariantByItsVersionText) {
  test::TempDir dir;
  for (const DetectCase& c : kDetectCases) {
    SCOPED_TRACE(c.name);
    auto bytes = test::PatternBytes(c.size, 7);
    for (const auto& [offset, text] : c.texts) test::PutText(bytes, static_cast<std::size_t>(offset), text);
    const auto path = (dir / "game.exe").string();
    test::WriteBytes(path, bytes);
    // A value no detection yields, so that the check below shows that GameVariant is written in
    // failing cases too, as 0.
    GameVariant = 9;
    EXPECT_EQ(DetectGameVariant(path), c.variant != 0);
    EXPECT_EQ(GameVariant, c.variant);
    EXPECT_EQ(test::ReadBytes(path), bytes) << "recognition must not change the file";
  }
}

TEST(GameVariant, SelectsTheLayoutOfTheRecognisedVariant) {
  test::TempDir dir;
  for (int variant = 1; variant <= 3; ++variant) {
    SCOPED_TRACE(variant);
    const auto path = (dir / "game.exe").string();
    test::WriteBytes(path, test::MakeSyntheticGame({variant}));
    // Clears what the previous round selected; otherwise a detection that set no layout could pass
    // on an old one.
    GameLayout = {};
    ASSERT_TRUE(DetectGameVariant(path));
    EXPECT_EQ(GameLayout, test::LayoutOf[static_cast<std::size_t>(variant)]);
  }
}

TEST(GameVariant, AnUnrecognisedFileLeavesTheLayoutAsItWas) {
  test::TempDir dir;
  const auto good = (dir / "good.exe").string();
  const auto bad = (dir / "bad.exe").string();
  test::WriteBytes(good, test::MakeSyntheticGame({1}));
  test::WriteBytes(bad, test::MakeSyntheticGame({}));
  // Puts the layout of variant 1 in place, which the failed detection after it must not touch.
  ASSERT_TRUE(DetectGameVariant(good));
  EXPECT_FALSE(DetectGameVariant(bad));
  // The variant goes back to 0 while the layout stays, so GameLayout alone doesn't tell whether
  // the last file was recognised.
  EXPECT_EQ(GameVariant, 0);
  EXPECT_EQ(GameLayout, test::LayoutOf[1]);
}

TEST(GameVariant, SelectGameLayoutIgnoresUnknownVariants) {
  for (const std::int16_t v : {std::int16_t{0}, std::int16_t{4}, std::int16_t{-1}}) {
    // GameLayout is shared state, so each round starts from variant 3 before trying a number just
    // outside 1 to 3, or -1.
    SelectGameLayout(3);
    SelectGameLayout(v);
    EXPECT_EQ(GameLayout, test::LayoutOf[3]) << v;
  }
}

}  // namespace
}  // namespace vlm
