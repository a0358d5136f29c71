// The season file dialog's name field: it takes keys while the dialog is
// open, holds up to 31 characters (a path, text with a folder separator in
// it, up to 255) and scrolls in its box so that the cursor is always seen. A
// proposed name starts selected, a name shown from its start and a path from
// its end: typing replaces it, Enter (the dialog's OK) takes it as it is.
#pragma once

#include <cstddef>
#include <string>

namespace vlm {

class NameField {
 public:
  static constexpr std::size_t MaxLength = 31;
  static constexpr std::size_t MaxPathLength = 255;
  // Whether `text` is a path rather than a name: it holds a folder separator.
  static bool IsPath(const std::string& text);

  // Text from (x, y) up to `width` pixels, on the box's `face` colour.
  NameField(int x, int y, int width, int face) : x_(x), y_(y), width_(width), face_(face) {}

  // Shows `text` (cut to its length limit), the cursor after it, all of it selected
  // or not. Ins brings it back later.
  void Set(const std::string& text, bool selected);
  const std::string& Text() const { return text_; }
  bool Selected() const { return selected_; }
  // A key as PollKey gives it: characters (32..122, as the line editor takes
  // them; typed text as it was typed, letters beyond ASCII too, kept as
  // UTF-8 and drawn as the path fields draw them), Backspace, Del, Left,
  // Right, Home, End and Ins edit the field;
  // false for any other key, which the dialog handles.
  bool Key(int key);
  void Draw();

 private:
  void KeepCursorSeen();
  void Insert(const std::string& character);
  std::size_t Next(std::size_t at) const;
  std::size_t Previous(std::size_t at) const;
  int CharWidth(std::size_t at) const;

  int x_, y_, width_, face_;
  std::string text_, initial_;
  std::size_t cursor_ = 0;  // the character the cursor stands under; text_.size() after the last
  std::size_t first_ = 0;   // the first character shown
  bool selected_ = false;
};

}  // namespace vlm
