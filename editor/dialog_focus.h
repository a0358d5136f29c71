// The focus cursor of a dialog or panel: Tab and Shift+Tab (and the arrows)
// move it over the dialog's controls in reading order; once it is shown, Enter
// and Space press the focused control as the left button does, Shift+Enter as
// the right button does (a step of 10). Nothing is drawn before the first key
// that moves it, and a click takes it away.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/focus_frame.h"

namespace vlm {

struct FocusTarget {
  int id;  // the dialog's own number of the control (a button table entry, say)
  FocusBox box;
};

// The target of a button table entry, framed round its box.
FocusTarget TargetOfEntry(int entry);

struct FocusPress {
  int id = 0;    // 0: no control pressed
  int step = 0;  // 1 for Enter or Space, 10 for Shift+Enter
};

class DialogFocus {
 public:
  // `words` says a control in words for the screen reader.
  DialogFocus(std::vector<FocusTarget> targets, std::function<std::string(int id)> words);
  ~DialogFocus();
  DialogFocus(const DialogFocus&) = delete;
  DialogFocus& operator=(const DialogFocus&) = delete;

  // A key PollKey gave: moves the cursor, or names the control it presses.
  // The frame is off the screen when it returns; Put draws it again.
  FocusPress Take(int key);
  void Put();
  // The frame off the screen before the dialog draws there; Put draws it again.
  void Lift() { frame_.Lift(); }
  // The cursor shown on control `id` (a field whose entry Tab ended).
  void Set(int id);
  // A click: the frame goes and the cursor starts afresh at the next key.
  void Drop();
  bool Shown() const { return shown_; }

 private:
  std::vector<FocusTarget> targets_;
  std::function<std::string(int)> words_;
  FocusFrame frame_;
  std::size_t index_ = 0;
  bool shown_ = false;
  std::string announced_;
};

}  // namespace vlm
