#include "editor/alert.h"

#include "editor/buttons.h"
#include "editor/keys.h"
#include "video/mouse.h"
#include "video/text.h"

namespace vlm {

namespace {

constexpr int CancelEntry = 32, OkEntry = 33;

}  // namespace

void DrawPanelMessage(const std::string& title, const std::string& first, const std::string& second) {
  DrawRaisedBox(0, 0, 319, 60, 12);
  DrawText(5, 5, title, 2);
  DrawText(5, 20, first, 0);
  DrawText(5, 32, second, 0);
}

bool AskAlert(const std::string& first, const std::string& second) {
  HidePointer();
  DrawPanelMessage("Alert:", first, second);
  DrawButton(OkEntry);
  DrawButton(CancelEntry);
  ShowPointer();
  for (;;) {
    const int key = PollKey();
    if (key == EnterKey) return true;
    if (key == EscKey) return false;
    if (MouseButtons() == 1) {
      const int hit = ButtonAt(CancelEntry);
      if ((hit == CancelEntry || hit == OkEntry) && PressButton(hit)) return hit == OkEntry;
    }
  }
}

}  // namespace vlm
