// The in-place line editor: every key, the field's limit, the cursor's place
// and width, and what stays on screen.
#include "editor/edit_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "editor_fixture.h"
#include "support/editor_session.h"
#include "video/text.h"

namespace vlm {
namespace {

// Plays scripted keys into EditText over a drawn field, then checks both the returned string and
// the pixels it leaves. Edit starts a fresh machine and host each time, so no case depends on the
// one before. FieldShows draws the expected text into a buffer of its own and compares that with
// the screen Edit left. The cursor test takes its picture in the middle of the entry, because
// Enter ends the entry and removes the cursor.
constexpr int kX = 250, kY = 19, kFace = 43;

class EditTextTest : public test::EditorFixture {
 protected:
  // Draws the field's box as a caller does and runs the editor on the keys.
  std::string Edit(const std::string& keys, const std::string& initial, int max_length) {
    // Start has to come first: it resets the machine and enters graphics mode, so a box filled
    // earlier would not survive.
    Start(keys);
    SetPenColour(kFace);
    FillRectangle(kX - 2, kY - 3, kX + 8 * max_length + 3, kY + 10);
    return EditText(initial, kX, kY, max_length, 0, kFace);
  }

  // Whether the field shows exactly `text` on a clean face, cursor gone.
  static bool FieldShows(const std::string& text, int max_length) {
    std::array<std::uint8_t, SurfaceBytes> expected{};
    // Drawing is sent to the local buffer for a moment. The old target must be put back before
    // returning, or later drawing would write through a pointer to a dead array.
    std::uint8_t* const screen = DrawTarget;
    DrawTarget = expected.data();
    SetPenColour(kFace);
    FillRectangle(kX, kY, kX + 8 * max_length + 1, kY + 8);
    DrawText(kX, kY, text, 0);
    DrawTarget = screen;
    // Row kY + 8 is the cursor's row, so a cursor left behind fails here. A text longer than the
    // field is drawn whole into the buffer, but only the field's columns count: x 250 to 275 for
    // three characters.
    for (int y = kY; y <= kY + 8; ++y)
      for (int x = kX; x <= kX + 8 * max_length + 1; ++x)
        if (Pixel(x, y) != expected[static_cast<std::size_t>(y * 320 + x)]) return false;
    return true;
  }
};

TEST_F(EditTextTest, KeysEditTheText) {
  struct Case {
    const char* what;
    const char* initial;
    int max_length;
    const char* keys;
    const char* expected;
  };
  // The cursor starts after the text, but no further than the field's limit. In the last case it
  // starts at 3 in "abcdef": three Backspaces leave "def", which still fills the field, Del leaves
  // "ef", and only then does x go in, giving "xef".
  const Case cases[] = {
      {"Enter alone keeps the text", "Williams", 12, "key Enter", "Williams"},
      {"Esc clears", "Williams", 12, "key Esc\nkey Enter", ""},
      {"Esc then Ins brings the text back", "Williams", 12, "key Esc\nkey Ins\nkey Enter", "Williams"},
      {"typing appends at the end", "abc", 8, "type de\nkey Enter", "abcde"},
      {"typing inserts before the cursor", "abc", 8, "key Left\ntype X\nkey Enter", "abXc"},
      {"Home then type", "abc", 8, "key Home\ntype Z\nkey Enter", "Zabc"},
      {"End after Home", "abc", 8, "key Home\nkey End\ntype Z\nkey Enter", "abcZ"},
      {"Right moves over a character", "abc", 8, "key Home\nkey Right\ntype Z\nkey Enter", "aZbc"},
      {"Right after the last character does nothing", "abc", 8, "key Right\ntype d\nkey Enter", "abcd"},
      {"Backspace deletes before the cursor", "abc", 8, "key Left\nkey Backspace\nkey Enter", "ac"},
      {"Backspace at the start does nothing", "abc", 8, "key Home\nkey Backspace\nkey Enter", "abc"},
      {"Del deletes under the cursor", "abc", 8, "key Home\nkey Del\nkey Enter", "bc"},
      {"Del past the end of a longer text deletes nothing", "abc", 8, "key Del\nkey Enter", "abc"},
      {"Del empties a one-character text from after it", "a", 8, "key Del\nkey Enter", ""},
      {"Backspace empties a one-character text", "a", 8, "key Backspace\nkey Enter", ""},
      {"typing after Del emptied the text from behind it", "a", 8, "key Del\ntype xy\nkey Enter", "xy"},
      {"a full field refuses characters", "abc", 3, "type x\nkey Enter", "abc"},
      {"a full field still takes Backspace", "abc", 3, "key Backspace\ntype x\nkey Enter", "abx"},
      {"a full field still takes Del", "abc", 3, "key Home\nkey Del\ntype x\nkey Enter", "xbc"},
      {"a full field still takes Ins", "abc", 3, "key Esc\ntype xy\nkey Ins\nkey Enter", "abc"},
      {"codes above 122 are ignored", "", 8, "type {|}~\nkey Enter", ""},
      {"extended keys other than the six are ignored", "ab", 8, "key F1\nkey Enter", "ab"},
      {"the semicolon is a character", "", 8, "type a;\nkey Enter", "a;"},
      {"blank, digits and capitals are characters", "", 8, "type A 9z\nkey Enter", "A 9z"},
      {"a text longer than the field is kept whole", "abcdef", 3, "type x\nkey Enter", "abcdef"},
      {"it takes typing once shorter than the field", "abcdef", 3,
       "key Backspace\nkey Backspace\nkey Backspace\nkey Del\ntype x\nkey Enter", "xef"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Edit(c.keys, c.initial, c.max_length), c.expected);
    EXPECT_TRUE(FieldShows(c.expected, c.max_length)) << "the field shows the result, the cursor removed";
  }
}

// The cursor is an underline as wide as the glyph above it, two pixels after
// the last character.
TEST_F(EditTextTest, CursorUnderlinesTheCharacterAtItsPlace) {
  struct Case {
    const char* initial;
    const char* keys;
    int from, width;
  };
  const Case cases[] = {
      {"", "type ab", kX + 8 + 8, 2},  // a and b are 7 wide, plus a spacing column each
      {"ab", "key Home", kX, 7},
      {"ab", "key Home\nkey Right", kX + 8, 7},
      {"", "", kX, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.initial) + " / " + c.keys);
    // The shot must come before Enter, while the cursor is still drawn.
    Edit(std::string(c.keys) + "\nshot cursor.png\nkey Enter", c.initial, 8);
    const auto shot = test::ShotColours(dir_ / "cursor.png");
    ASSERT_FALSE(shot.empty());
    // Every column of the field is checked, so a cursor that is too wide, misplaced or left over
    // from an earlier place fails too.
    for (int x = kX; x <= kX + 8 * 8 + 1; ++x) {
      const bool under = x >= c.from && x < c.from + c.width;
      EXPECT_EQ(shot[static_cast<std::size_t>((kY + 8) * 320 + x)], test::ColourOf(under ? 0 : kFace)) << "x " << x;
    }
  }
}

}  // namespace
}  // namespace vlm
