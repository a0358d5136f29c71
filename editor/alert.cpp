#include "editor/alert.h"

#include "editor/buttons.h"
#include "editor/keys.h"
#include "editor/season_file_list.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/transliteration.h"
#include "video/mouse.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr int CancelEntry = 32, OkEntry = 33;
constexpr int PathWidth = 310;

// A click, or Enter or Esc, ends a message on the panel; a key is taken whole.
void WaitForPress() {
  for (int key = NoKey; MouseButtons() == 0; key = PollKey()) {
    if (key == EnterKey || key == EscKey) return;
  }
}

// The question's buttons: OK and Cancel of the table, and Save above them
// when it is offered.
Answer Ask(const std::string& first, const std::string& second, bool offer_save, const std::string& third = {}) {
  ButtonEntry save{"Save", 248, 16, 317, 1, 0, 0};  // a push button, up
  LayoutEntry(save);
  HidePointer();
  DrawPanelMessage("Alert:", first, second);
  if (!third.empty()) DrawText(5, 44, third, 0);
  if (offer_save) DrawEntry(save);
  DrawButton(OkEntry);
  DrawButton(CancelEntry);
  ShowPointer();
  for (;;) {
    const int key = PollKey();
    if (key == EnterKey) return Answer::Ok;
    if (key == EscKey) return Answer::Cancel;
    if (offer_save && key == platform::ControlCode('S')) return Answer::Save;
    if (MouseButtons() == 1) {
      if (offer_save && PointerOn(save)) {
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
  WaitForPress();
}

bool AskAlert(const std::string& first, const std::string& second, const std::string& third) {
  return Ask(first, second, false, third) == Answer::Ok;
}

Answer AskAlertWithSave(const std::string& first, const std::string& second) { return Ask(first, second, true); }

}  // namespace vlm
