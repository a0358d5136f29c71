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

int CharWidth(char c) { return GlyphWidth(static_cast<unsigned char>(c)) + 1; }

std::size_t LimitFor(const std::string& text) {
  return NameField::IsPath(text) ? NameField::MaxPathLength : NameField::MaxLength;
}

}  // namespace

bool NameField::IsPath(const std::string& text) { return text.find_first_of("/\\") != std::string::npos; }

void NameField::Set(const std::string& text, bool selected) {
  text_ = text.substr(0, LimitFor(text));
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
    int width = cursor_ < text_.size() ? CharWidth(text_[cursor_]) : 2;
    for (std::size_t i = first_; i < cursor_; ++i) width += CharWidth(text_[i]);
    return width;
  };
  while (first_ < cursor_ && shown_to_cursor() > width_) ++first_;
}

void NameField::Insert(char c) {
  if (selected_) {
    text_.clear();
    cursor_ = 0;
    selected_ = false;
  }
  if (text_.size() >= LimitFor(text_ + c)) return;
  text_.insert(cursor_, 1, c);
  ++cursor_;
}

bool NameField::Key(int key) {
  using platform::Key;
  const bool editing_all = selected_;
  if (key >= 32 && key <= 122) {
    Insert(static_cast<char>(key));
  } else if (key == Backspace || key == KeyCode(Key::Del)) {
    if (editing_all) {
      text_.clear();
      cursor_ = 0;
    } else if (key == Backspace && cursor_ > 0) {
      text_.erase(--cursor_, 1);
    } else if (key != Backspace && cursor_ < text_.size()) {
      text_.erase(cursor_, 1);
    }
  } else if (key == KeyCode(Key::Left)) {
    if (!editing_all && cursor_ > 0) --cursor_;
  } else if (key == KeyCode(Key::Right)) {
    if (!editing_all && cursor_ < text_.size()) ++cursor_;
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
  while (end < text_.size() && shown + CharWidth(text_[end]) <= width_) shown += CharWidth(text_[end++]);
  if (selected_) {
    SetPenColour(SelectionColour);
    FillRectangle(x_ - 1, y_ - 1, x_ + shown - 1, y_ + 7);
  }
  const std::string visible = text_.substr(first_, end - first_);
  DrawText(x_, y_, visible, TextColour);
  if (selected_) return;
  int cursor_x = x_;
  for (std::size_t i = first_; i < cursor_; ++i) cursor_x += CharWidth(text_[i]);
  const int w = cursor_ < text_.size() ? GlyphWidth(static_cast<unsigned char>(text_[cursor_])) : 2;
  SetPenColour(TextColour);
  if (w > 0) HLine(cursor_x, cursor_x + w - 1, y_ + 8);
}

}  // namespace vlm
