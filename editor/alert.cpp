/*
 * Draws messages and questions on the raised panel at the top of the screen. A question runs its
 * own polling loop: each key goes to the focus cursor first, then to the fixed answer keys, and a
 * left click is tested against the buttons. An error only waits for a press.
 */
#include "editor/alert.h"

#include <optional>
#include <vector>

#include "editor/buttons.h"
#include "editor/dialog_focus.h"
#include "editor/keys.h"
#include "editor/season_file_list.h"
#include "platform/pc/host.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/transliteration.h"
#include "video/mouse.h"
#include "video/text.h"

namespace vlm {

namespace {

// Cancel has to stay the lower number: the hit test starts at it and searches upwards to reach
// both.
constexpr int CancelEntry = 32, OkEntry = 33;
constexpr int PathWidth = 310;

// Lies outside the table's 1..60 and is not 0, which a focus press uses for no control.
constexpr int SaveId = 1000;  // the Save button, which has no entry of the table

Answer AnswerOf(int id) { return id == SaveId ? Answer::Save : id == OkEntry ? Answer::Ok : Answer::Cancel; }

// The answer a key gives: Enter and Esc, Ctrl+S, or the first letter of a
// button (O, C, S); none for another key.
std::optional<Answer> AnswerOfKey(int key, bool offer_save) {
  if (key == EnterKey) return Answer::Ok;
  if (key == EscKey) return Answer::Cancel;
  if (key == 'o' || key == 'O') return Answer::Ok;
  if (key == 'c' || key == 'C') return Answer::Cancel;
  if (offer_save && (key == platform::ControlCode('S') || key == 's' || key == 'S')) return Answer::Save;
  return std::nullopt;
}

// The question's buttons: OK and Cancel of the table, and Save above them
// when it is offered; Tab moves a focus cursor between them.
Answer Ask(const std::string& first, const std::string& second, bool offer_save, const std::string& third = {}) {
  ButtonEntry save{"Save", 248, 16, 317, 1, 0, 0};  // a push button, up
  // Adds the top to the height to get the bottom edge, so it must run once only, before the
  // drawing, hit test and focus box use the entry.
  LayoutEntry(save);
  HidePointer();
  DrawPanelMessage("Alert:", first, second);
  if (!third.empty()) DrawText(5, 44, third, 0);
  if (offer_save) DrawEntry(save);
  DrawButton(OkEntry);
  DrawButton(CancelEntry);
  ShowPointer();
  platform::Announce("Alert: " + first + " " + second + (third.empty() ? "" : " " + third));
  std::vector<FocusTarget> targets;
  // The order of the targets is the Tab order: the first Tab lands on Save when it is offered,
  // otherwise on OK.
  if (offer_save) targets.push_back({SaveId, {save.left, save.top, save.right, save.bottom}});
  targets.push_back(TargetOfEntry(OkEntry));
  targets.push_back(TargetOfEntry(CancelEntry));
  DialogFocus focus(targets, [](int id) {
    return std::string(id == SaveId ? "Save" : id == OkEntry ? "OK" : "Cancel");
  });
  for (;;) {
    const int key = PollKey();
    if (key != NoKey) {
      // Asked before the fixed keys, so that a shown cursor decides what Enter means: without
      // Save, Tab, Tab, Enter goes to OK, then Cancel, and returns Cancel.
      const FocusPress pressed = focus.Take(key);
      if (pressed.id != 0) return AnswerOf(pressed.id);
      if (const auto answer = AnswerOfKey(key, offer_save)) return *answer;
      focus.Put();
      continue;
    }
    if (MouseButtons() == 1) {
      focus.Drop();
      if (offer_save && PointerOn(save)) {
        // False when the button was released off the control; the question then stays open.
        if (PressEntry(save)) return Answer::Save;
        continue;
      }
      const int hit = ButtonAt(CancelEntry);
      if ((hit == CancelEntry || hit == OkEntry) && PressButton(hit))
        return hit == OkEntry ? Answer::Ok : Answer::Cancel;
    }
  }
}

}  // namespace

void DrawPanelMessage(const std::string& title, const std::string& first, const std::string& second) {
  DrawRaisedBox(0, 0, 319, 60, 12);
  DrawText(5, 5, title, 2);
  DrawText(5, 20, first, 0);
  DrawText(5, 32, second, 0);
}

void ShowPanelError(const std::string& path, const std::string& text, const std::string& more) {
  HidePointer();
  DrawPanelMessage("Error:", ShortenedAtLeft(platform::AsciiOf(path), PathWidth), text);
  DrawText(5, 44, more, 0);
  ShowPointer();
  // Announced with the whole path, not the shortened one that is drawn.
  platform::Announce("Error: " + path + " " + text + " " + more);
  WaitForAnyPress();
}

bool AskAlert(const std::string& first, const std::string& second, const std::string& third) {
  return Ask(first, second, false, third) == Answer::Ok;
}

Answer AskAlertWithSave(const std::string& first, const std::string& second) { return Ask(first, second, true); }

}  // namespace vlm
