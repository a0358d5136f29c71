// The in-place line editor: characters are inserted before an underline
// cursor; Backspace, Del, Left, Right, Home and End edit and move; Esc clears
// the field and Ins brings back the text it started with. Enter ends it.
#include "editor/edit_text.h"

#include <string>

#include "platform/pc/host.h"
#include "platform/pc/keyboard.h"
#include "video/screen.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr std::uint8_t Enter = platform::RowOf(platform::Key::Enter).code;
constexpr std::uint8_t Backspace = platform::RowOf(platform::Key::Backspace).code;
constexpr std::uint8_t Esc = platform::RowOf(platform::Key::Esc).code;

// One call's working state. pos is 1-based: the cursor stands under character
// pos, or after the last one when pos = length + 1.
struct Field {
  std::string text;
  std::string kept;
  int x, y, maxLength, textColour, background;
  int pos = 1;
  int limit = 1;
  int cursorX = 0;

  int Length() const { return static_cast<int>(text.size()); }
  int CursorRight() const { return x + 8 * maxLength + 1; }

  void DrawEditCursor() {
    cursorX = x;
    for (int i = 0; i < pos - 1 && i < Length(); ++i) cursorX += GlyphWidth(static_cast<unsigned char>(text[i])) + 1;
    const int w = pos > Length() ? 2 : GlyphWidth(static_cast<unsigned char>(text[pos - 1]));
    SetPenColour(background);
    HLine(x, CursorRight(), y + 8);
    SetPenColour(textColour);
    if (w > 0) HLine(cursorX, cursorX + w - 1, y + 8);
  }

  void EraseFrom(int from) {
    SetPenColour(background);
    FillRectangle(from, y, x + TextWidth(text), y + 8);
  }

  void Redraw() {
    DrawText(x, y, text, textColour);
    DrawEditCursor();
  }

  void DeleteAt(int position) {
    if (Length() == 1) {
      text.clear();
    } else if (position >= 1 && position <= Length()) {
      text.erase(static_cast<std::size_t>(position - 1), 1);
    }
  }

  void Insert(char c) {
    if (Length() >= maxLength) return;
    const int before = cursorX;
    // Del on a one-character text leaves the cursor where it was, past the
    // end of the now empty text: the character then goes to the end.
    text.insert(static_cast<std::size_t>(MinInt(pos - 1, Length())), 1, c);
    pos = MinInt(pos + 1, limit);
    EraseFrom(before);
    Redraw();
  }

  void Extended(std::uint8_t scan) {
    using platform::Key;
    using platform::ScanOf;
    switch (scan) {
      case ScanOf(Key::Left):
        if (pos > 1) {
          --pos;
          DrawEditCursor();
        }
        break;
      case ScanOf(Key::Right):
        if (Length() >= pos) {
          pos = MinInt(pos + 1, limit);
          DrawEditCursor();
        }
        break;
      case ScanOf(Key::Home):
        pos = 1;
        DrawEditCursor();
        break;
      case ScanOf(Key::End):
        pos = MinInt(Length() + 1, limit);
        DrawEditCursor();
        break;
      case ScanOf(Key::Del):
        EraseFrom(x);
        DeleteAt(pos);
        Redraw();
        break;
      case ScanOf(Key::Ins):
        EraseFrom(x);
        text = kept;
        DrawText(x, y, text, textColour);
        pos = MinInt(Length() + 1, limit);
        DrawEditCursor();
        break;
      default:
        break;
    }
  }

  void Key(std::uint8_t key) {
    if (key >= 32 && key <= 122) {
      Insert(static_cast<char>(key));
    } else if (key == Backspace) {
      if (pos <= 1) return;
      EraseFrom(x);
      --pos;
      DeleteAt(pos);
      Redraw();
    } else if (key == Esc) {
      pos = 1;
      SetPenColour(background);
      FillRectangle(x, y, x + 8 * maxLength, y + 8);
      text.clear();
      DrawEditCursor();
    } else if (key == 0) {
      Extended(platform::ReadKey());
    }
  }
};

}  // namespace

std::string EditText(std::string_view initial, int x, int y, int maxLength, int textColour, int background,
                     std::string_view first_keys) {
  const platform::TextEntryScope taking_keys;  // a page on a touch screen opens its keyboard
  Field field{std::string(initial), std::string(initial), x, y, maxLength, textColour, background};
  field.limit = maxLength + 1;
  DrawText(x, y, field.text, textColour);
  field.pos = MinInt(field.Length() + 1, field.limit);
  field.DrawEditCursor();
  for (const char key : first_keys) field.Key(static_cast<std::uint8_t>(key));
  for (std::uint8_t key = platform::ReadKey(); key != Enter; key = platform::ReadKey()) field.Key(key);
  SetPenColour(background);
  HLine(x, field.CursorRight(), y + 8);
  return field.text;
}

}  // namespace vlm
