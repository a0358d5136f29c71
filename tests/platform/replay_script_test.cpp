/*
 * Feeds small script texts to ParseScript, and files to ParseScriptFile, and checks the
 * ParsedScript that comes back: either an error with its line and message, or a list of steps. The
 * steps are flat records whose fields are shared between kinds, so a step's kind decides how its
 * other fields are read: a dropped path sits in the same field as a shot's name, and the wheel's
 * direction in the one that holds a wait's time. The tests share no state and may run in any
 * order.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/script.h"
#include "platform/pc/keyboard.h"
#include "support/test_support.h"

namespace vlm::platform {
namespace {

TEST(ReplayScript, ParsesEveryStep) {
  const ParsedScript parsed = ParseScript(
      "# a comment\n"
      "\n"
      "move 10 20\n"
      "down left\n"
      "up right   # trailing comment\n"
      "click 319 199\n"
      "click 0 0 right\n"
      "click 5 6 quick\n"
      "click 7 8 right quick\n"
      "key a\n"
      "key Enter\n"
      "key F1\n"
      "type Hi #1\n"
      "wait 175\n"
      "  shot out/main screen.png  \r\n");
  // Stops here on an error, since the indexing below needs the steps. The message is evaluated
  // only when the check fails, so the missing error is not dereferenced on success.
  ASSERT_FALSE(parsed.error) << parsed.error->message;
  // A copy, because two steps are erased from it further down and the parsed result is const.
  auto s = parsed.script.steps;
  // Fifteen lines give thirteen steps: the comment and the blank line make none.
  ASSERT_EQ(s.size(), 13u);
  EXPECT_EQ(s[0].kind, StepKind::Move);
  EXPECT_EQ(s[0].line, 3);
  EXPECT_EQ(s[0].x, 10);
  EXPECT_EQ(s[0].y, 20);
  EXPECT_EQ(s[1].kind, StepKind::Down);
  EXPECT_EQ(s[1].button, MouseButton::Left);
  EXPECT_EQ(s[2].kind, StepKind::Up);
  EXPECT_EQ(s[2].button, MouseButton::Right);
  EXPECT_EQ(s[3].kind, StepKind::Click);
  // The largest position accepted: 320 across or 200 down is refused as malformed.
  EXPECT_EQ(s[3].x, 319);
  EXPECT_EQ(s[3].y, 199);
  EXPECT_EQ(s[3].button, MouseButton::Left);
  EXPECT_EQ(s[4].button, MouseButton::Right);
  EXPECT_FALSE(s[3].quick);
  EXPECT_FALSE(s[4].quick);
  EXPECT_EQ(s[5].kind, StepKind::Click);
  EXPECT_EQ(s[5].x, 5);
  EXPECT_EQ(s[5].button, MouseButton::Left);
  EXPECT_TRUE(s[5].quick);
  EXPECT_EQ(s[6].y, 8);
  EXPECT_EQ(s[6].button, MouseButton::Right);
  EXPECT_TRUE(s[6].quick);
  // Takes out the two quick clicks at 5 and 6 (the end is exclusive), so "key a", parsed as step
  // 7, is step 5 from here on.
  s.erase(s.begin() + 5, s.begin() + 7);  // the rest as before
  EXPECT_EQ(s[5].kind, StepKind::Key);
  // A stroke is a character code, then a scan code: a key that has a character leaves the scan
  // code 0, and F1 below does the reverse.
  EXPECT_EQ(s[5].keys, (std::vector<KeyStroke>{{'a', 0}}));
  EXPECT_EQ(s[6].keys, (std::vector<KeyStroke>{{13, 0}}));
  EXPECT_EQ(s[7].keys, (std::vector<KeyStroke>{{0, ScanOf(Key::F1)}}));
  EXPECT_EQ(s[8].kind, StepKind::Type);
  // In typed text a # is a character even after a blank, where it would end a shot's name.
  EXPECT_EQ(s[8].keys, (std::vector<KeyStroke>{{'H', 0}, {'i', 0}, {' ', 0}, {'#', 0}, {'1', 0}}));
  EXPECT_EQ(s[9].kind, StepKind::Wait);
  EXPECT_EQ(s[9].ms, 175);
  EXPECT_EQ(s[10].kind, StepKind::Shot);
  // The blank inside the name stays; the blanks and the carriage return after it are cut.
  EXPECT_EQ(s[10].file, "out/main screen.png");
  EXPECT_EQ(s[10].line, 15);
}

// A dropped path is read as a shot's file name is.
TEST(ReplayScript, ShotNamesAndDroppedPathsKeepBlanksAndEndAtAComment) {
  struct Case {
    const char* step;
    const char* file;
    StepKind kind = StepKind::Shot;
  };
  // A # starts a comment only after a blank or a tab: "take#2.png" stays whole, while "my shot
  // #2.png" ends as "my shot", without the blank before the #.
  const Case cases[] = {
      {"shot a.png", "a.png"},
      {"shot   main screen.png  ", "main screen.png"},
      {"shot a.png # after the click", "a.png"},
      {"shot a.png\t# tab before the comment", "a.png"},
      {"shot take#2.png", "take#2.png"},
      {"shot my shot #2.png", "my shot"},
      {"drop /home/me/far away/cup.vlm", "/home/me/far away/cup.vlm", StepKind::Drop},
      {"drop  game folder # a folder", "game folder", StepKind::Drop},
  };
  for (const Case& c : cases) {
    const ParsedScript parsed = ParseScript(std::string(c.step) + "\n");
    ASSERT_FALSE(parsed.error) << c.step;
    ASSERT_EQ(parsed.script.steps.size(), 1u) << c.step;
    EXPECT_EQ(parsed.script.steps[0].kind, c.kind) << c.step;
    EXPECT_EQ(parsed.script.steps[0].file, c.file) << c.step;
  }
}

TEST(ReplayScript, KnowsEveryKeyName) {
  struct Case {
    const char* name;
    KeyStroke key;
  };
  // The third number holds the modifiers: 0x04 for Ctrl, 0x06 for Ctrl with Shift. Ctrl with a
  // letter gives the letter's place in the alphabet in either case (Z and z are 26), whereas a
  // plain letter keeps its case. Ctrl with an arrow has a scan code of its own: Left is 75 alone,
  // 115 with Ctrl.
  const Case cases[] = {
      {"Enter", {13, 0}},
      {"Esc", {27, 0}},
      {"Backspace", {8, 0}},
      {"Left", {0, 75}},
      {"Right", {0, 77}},
      {"Home", {0, 71}},
      {"End", {0, 79}},
      {"Del", {0, 83}},
      {"Ins", {0, 82}},
      {"F1", {0, 59}},
      {"F2", {0, 60}},
      {"F3", {0, 61}},
      {"x", {'x', 0}},
      {"#", {'#', 0}},
      {"E", {'E', 0}},
      {"PageUp", {0, 73}},
      {"Tab", {9, 0}},
      {"F3", {0, 61}},
      {"F10", {0, 68}},
      {"Up", {0, 72}},
      {"Down", {0, 80}},
      {"PageDown", {0, 81}},
      {"Ctrl+Left", {0, 115, 0x04}},
      {"Ctrl+Right", {0, 116, 0x04}},
      {"Ctrl+Z", {26, 0, 0x04}},
      {"Ctrl+z", {26, 0, 0x04}},
      {"Ctrl+Shift+Z", {26, 0, 0x06}},
      {"Ctrl+Y", {25, 0, 0x04}},
      {"Ctrl+Q", {17, 0, 0x04}},
      {"Ctrl+A", {1, 0, 0x04}},
  };
  for (const Case& c : cases) {
    const ParsedScript parsed = ParseScript(std::string("key ") + c.name + "\n");
    ASSERT_FALSE(parsed.error) << c.name;
    ASSERT_EQ(parsed.script.steps.size(), 1u);
    EXPECT_EQ(parsed.script.steps[0].keys, (std::vector<KeyStroke>{c.key})) << c.name;
  }
}

TEST(ReplayScript, ReportsTheFirstMalformedStepWithItsLine) {
  struct Case {
    const char* step;
  };
  // Names are matched with their case ("Move" and "key enter" fail), surplus words are refused,
  // and a click takes its button before "quick". A comment does not count as a name or path, so
  // "shot # no name" has none.
  const Case cases[] = {
      {"jump 1 2"},
      {"move"},
      {"move 1"},
      {"move 1 2 3"},
      {"move x 2"},
      {"move -1 0"},
      {"move 320 0"},
      {"move 0 200"},
      {"move 1.5 2"},
      {"down"},
      {"down middle"},
      {"up left right"},
      {"click 1"},
      {"click 1 2 both"},
      {"click 1 2 left 4"},
      {"click 1 2 quick left"},
      {"click 1 2 quick quick"},
      {"move 1 2 quick"},
      {"key"},
      {"key Enter Esc"},
      {"key enter"},
      {"key F11"},
      {"type"},
      {"wait"},
      {"wait -5"},
      {"wait soon"},
      {"wait 10 20"},
      {"shot"},
      {"shot # no name"},
      {"drop"},
      {"drop # no path"},
      {"Move 1 2"},
      {"key Ctrl+1"},
      {"key Ctrl+"},
      {"key Ctrl+Shift+"},
      {"key Shift+Z"},
      {"key Ctrl+ZZ"},
      {"wheel"},
      {"wheel left"},
      {"wheel down 2"},
      {"close now"},
      {"type \x01"},
  };
  for (const Case& c : cases) {
    const ParsedScript parsed = ParseScript(std::string("# first\nmove 1 1\n\n") + c.step + "\nmove 2 2\nbogus\n");
    ASSERT_TRUE(parsed.error) << c.step;
    EXPECT_EQ(parsed.error->line, 4) << c.step;
    EXPECT_FALSE(parsed.error->message.empty()) << c.step;
  }
}

TEST(ReplayScript, WheelAndCloseSteps) {
  const ParsedScript parsed = ParseScript("wheel down\nwheel up # back\nclose\n");
  ASSERT_FALSE(parsed.error) << parsed.error->message;
  const auto& s = parsed.script.steps;
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].kind, StepKind::Wheel);
  // The direction is kept as a sign: 1 is down, -1 is up.
  EXPECT_EQ(s[0].ms, 1);
  EXPECT_EQ(s[1].kind, StepKind::Wheel);
  EXPECT_EQ(s[1].ms, -1);
  EXPECT_EQ(s[2].kind, StepKind::Close);
}

// Typed text goes in as the window types it: letters beyond ASCII as their
// closest ASCII letters, other characters as the key no field takes; each key
// carries its character.
TEST(ReplayScript, TypedLettersBeyondAsciiBecomeTheirClosestLetters) {
  const ParsedScript parsed = ParseScript("type Jos\xC3\xA9 Stra\xC3\x9F\xE2\x82\xAC\n");
  ASSERT_FALSE(parsed.error) << parsed.error->message;
  std::string typed, characters;
  for (const KeyStroke& key : parsed.script.steps.at(0).keys) {
    typed += static_cast<char>(key.code);
    // A stroke without a character would show up as "?" in the comparison below.
    characters += key.character.value_or("?");
  }
  // The sharp s becomes two strokes, "ss", and the euro sign a single one with code 0xFF.
  EXPECT_EQ(typed, "Jose Strass\xFF");
  // The two strokes of the sharp s together give its bytes just once, so joining the characters
  // restores the typed text.
  EXPECT_EQ(characters, "Jos\xC3\xA9 Stra\xC3\x9F\xE2\x82\xAC");
}

TEST(ReplayScript, EmptyAndCommentOnlyScriptsHaveNoSteps) {
  for (const char* text : {"", "\n\n", "# nothing\n   # still nothing\n"}) {
    const ParsedScript parsed = ParseScript(text);
    EXPECT_FALSE(parsed.error) << text;
    EXPECT_TRUE(parsed.script.steps.empty()) << text;
  }
}

TEST(ReplayScript, ReadsAFileAndReportsAMissingOne) {
  test::TempDir dir;
  test::WriteBytes(dir / "s.txt", {'w', 'a', 'i', 't', ' ', '5', '\n'});
  const ParsedScript parsed = ParseScriptFile((dir / "s.txt").string());
  ASSERT_FALSE(parsed.error);
  ASSERT_EQ(parsed.script.steps.size(), 1u);
  EXPECT_EQ(parsed.script.steps[0].ms, 5);

  const ParsedScript missing = ParseScriptFile((dir / "none.txt").string());
  ASSERT_TRUE(missing.error);
  EXPECT_EQ(missing.error->line, 0);
}

}  // namespace
}  // namespace vlm::platform
