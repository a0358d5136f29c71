#include "editor/name_field.h"

#include "editor/keys.h"
#include "platform/pc/keyboard.h"
#include "video/screen.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr int TextColour = 0;
// A selection in the light blue of the palette's first row, under black text.
constexpr int SelectionColour = 6;
constexpr int Backspace = 8;

bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The number of characters of UTF-8 text.
std::size_t Characters(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) count += Continues(c) ? 0 : 1;
  return count;
}

std::size_t LimitFor(const std::string& text) {
  return NameField::IsPath(text) ? NameField::MaxPathLength : NameField::MaxLength;
}

// `text` cut to `limit` characters, whole.
std::string UpTo(const std::string& text, std::size_t limit) {
  std::size_t end = 0, count = 0;
  while (end < text.size() && count < limit) {
    ++end;
    while (end < text.size() && Continues(text[end])) ++end;
    ++count;
  }
  return text.substr(0, end);
}

}  // namespace

bool NameField::IsPath(const std::string& text) { return text.find_first_of("/\\") != std::string::npos; }

// Steps over one character: the bytes of a letter beyond ASCII go together.
std::size_t NameField::Next(std::size_t at) const {
  if (at < text_.size()) ++at;
  while (at < text_.size() && Continues(text_[at])) ++at;
  return at;
}
std::size_t NameField::Previous(std::size_t at) const {
  while (at > 0 && Continues(text_[--at])) {
  }
  return at;
}

// The advance of the character at byte `at`, as the path fields draw it (an
// ASCII letter as the font does).
int NameField::CharWidth(std::size_t at) const {
  if (!Continues(text_[at]) && static_cast<unsigned char>(text_[at]) < 0x80)
    return GlyphWidth(static_cast<unsigned char>(text_[at])) + 1;
  return PathTextWidth(text_.substr(at, Next(at) - at));
}

void NameField::Set(const std::string& text, bool selected) {
  text_ = UpTo(text, LimitFor(text));
  initial_ = text_;
  cursor_ = text_.size();
  first_ = 0;
  selected_ = selected && !text_.empty();
  Draw();
}

void NameField::KeepCursorSeen() {
  // A selected name shows from its start; a path shows its end, the file's name.
  if (selected_ && !IsPath(text_)) {
    first_ = 0;
    return;
  }
  if (cursor_ < first_) first_ = cursor_;
  // The cursor's own character (or the 2-pixel cursor after the text) must fit.
  const auto shown_to_cursor = [this] {
    int width = cursor_ < text_.size() ? CharWidth(cursor_) : 2;
    for (std::size_t i = first_; i < cursor_; i = Next(i)) width += CharWidth(i);
    return width;
  };
  while (first_ < cursor_ && shown_to_cursor() > width_) first_ = Next(first_);
}

void NameField::Insert(const std::string& character) {
  if (selected_) {
    text_.clear();
    cursor_ = 0;
    selected_ = false;
  }
  if (Characters(text_) >= LimitFor(text_ + character)) return;
  text_.insert(cursor_, character);
  cursor_ += character.size();
}

bool NameField::Key(int key) {
  using platform::Key;
  const bool editing_all = selected_;
  // Typed text goes in as it was typed (UTF-8), one character whole; the
  // later keys of a letter typed as several ("ss") are its own.
  const auto typed = platform::TypedCharacterOfLastKey();
  if (typed && key >= 32 && key != 127) {
    if (typed->empty()) return true;
    Insert(*typed);
  } else if (key >= 32 && key <= 122) {
    Insert(std::string(1, static_cast<char>(key)));
  } else if (key == Backspace || key == KeyCode(Key::Del)) {
    if (editing_all) {
      text_.clear();
      cursor_ = 0;
    } else if (key == Backspace && cursor_ > 0) {
      const std::size_t from = Previous(cursor_);
      text_.erase(from, cursor_ - from);
      cursor_ = from;
    } else if (key != Backspace && cursor_ < text_.size()) {
      text_.erase(cursor_, Next(cursor_) - cursor_);
    }
  } else if (key == KeyCode(Key::Left)) {
    if (!editing_all && cursor_ > 0) cursor_ = Previous(cursor_);
  } else if (key == KeyCode(Key::Right)) {
    if (!editing_all && cursor_ < text_.size()) cursor_ = Next(cursor_);
  } else if (key == KeyCode(Key::Home)) {
    cursor_ = 0;
  } else if (key == KeyCode(Key::End)) {
    cursor_ = text_.size();
  } else if (key == KeyCode(Key::Ins)) {
    text_ = initial_;
    cursor_ = text_.size();
  } else {
    return false;
  }
  selected_ = false;
  Draw();
  return true;
}

void NameField::Draw() {
  KeepCursorSeen();
  SetPenColour(face_);
  FillRectangle(x_ - 1, y_ - 2, x_ + width_ + 1, y_ + 8);
  // The characters from the first shown while they fit.
  std::size_t end = first_;
  int shown = 0;
  while (end < text_.size() && shown + CharWidth(end) <= width_) {
    shown += CharWidth(end);
    end = Next(end);
  }
  if (selected_) {
    SetPenColour(SelectionColour);
    FillRectangle(x_ - 1, y_ - 1, x_ + shown - 1, y_ + 7);
  }
  // Drawn as the path fields draw: a letter the font lacks as its closest
  // ASCII over a dotted line.
  const std::string visible = text_.substr(first_, end - first_);
  if (!visible.empty()) DrawPathText(x_, y_, visible, TextColour);
  if (selected_) return;
  int cursor_x = x_;
  for (std::size_t i = first_; i < cursor_; i = Next(i)) cursor_x += CharWidth(i);
  const int w = cursor_ < text_.size() ? CharWidth(cursor_) - 1 : 2;
  SetPenColour(TextColour);
  if (w > 0) HLine(cursor_x, cursor_x + w - 1, y_ + 8);
}

}  // namespace vlm
