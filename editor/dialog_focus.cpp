/*
 * Keeps track of which control of a dialog the keyboard is on, and draws and announces it. For
 * each key a dialog calls Take, which lifts the frame and moves or presses, and then Put, which
 * draws the frame again; a mouse press goes to Drop, which resets the cursor.
 */
#include "editor/dialog_focus.h"

#include <utility>

#include "editor/buttons.h"
#include "editor/keys.h"
#include "platform/pc/host.h"
#include "platform/pc/keyboard.h"

namespace vlm {

namespace {

using platform::Key;

// -1, +1 for the keys that move the cursor back or on, else 0.
int MoveOf(int key) {
  if (key == KeyCode(Key::Tab) || key == KeyCode(Key::Right) || key == KeyCode(Key::Down)) return 1;
  if (key == KeyCode(Key::ShiftTab) || key == KeyCode(Key::Left) || key == KeyCode(Key::Up)) return -1;
  return 0;
}

}  // namespace

// Copies the box as it is now, so the entry must be laid out first.
FocusTarget TargetOfEntry(int entry) {
  const ButtonEntry& b = Button(entry);
  return {entry, {b.left, b.top, b.right, b.bottom}};
}

DialogFocus::DialogFocus(std::vector<FocusTarget> targets, std::function<std::string(int id)> words)
    : targets_(std::move(targets)), words_(std::move(words)) {}

DialogFocus::~DialogFocus() { frame_.Lift(); }

FocusPress DialogFocus::Take(int key) {
  frame_.Lift();
  if (targets_.empty()) return {};
  if (const int move = MoveOf(key)) {
    const int count = static_cast<int>(targets_.size());
    // The first moving key only shows the cursor where it stands; later ones wrap round, as with
    // three targets (0 - 1 + 3) % 3 = 2.
    if (shown_) index_ = static_cast<std::size_t>((static_cast<int>(index_) + move + count) % count);
    shown_ = true;
    return {};
  }
  if (!shown_) return {};
  const bool shifted = (platform::ShiftFlagsOfLastKey() & platform::shift::Shift) != 0;
  if (key == EnterKey || key == ' ') return {targets_[index_].id, key == EnterKey && shifted ? 10 : 1};
  return {};
}

void DialogFocus::Put() {
  if (!shown_ || targets_.empty()) return;
  frame_.Draw(targets_[index_].box);
  std::string words = words_ ? words_(targets_[index_].id) : std::string();
  // Put also follows keys that move nothing, so an unchanged control is not announced again.
  if (words.empty() || words == announced_) return;
  announced_ = std::move(words);
  platform::Announce(announced_);
}

void DialogFocus::Set(int id) {
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    if (targets_[i].id != id) continue;
    index_ = i;
    shown_ = true;
  }
}

void DialogFocus::Drop() {
  frame_.Lift();
  shown_ = false;
  index_ = 0;
  announced_.clear();
}

}  // namespace vlm
