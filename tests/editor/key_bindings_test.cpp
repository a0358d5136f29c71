// The one key table: what the main screen's keys are bound to, that every key
// it names is a key the replay scripts (and so the keyboard) can type, and the
// key lists of README.md, the manual page and the Windows README, made from it.
// With VELMARIN_REFRESH_GOLDENS=1 a list that differs is written anew.
#include "editor/key_bindings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/keys.h"
#include "platform/headless/script.h"
#include "platform/pc/keyboard.h"
#include "support/test_support.h"
#include "video/text.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;
using platform::ControlCode;
using platform::Key;
namespace shift = platform::shift;

struct BoundCase {
  const char* what;
  int code;
  std::uint8_t flags;
  KeyAction action;  // Described: no main-screen key
};

TEST(KeyTable, MainScreenKeysFindTheirActions) {
  const BoundCase cases[] = {
      {"F1", KeyCode(Key::F1), 0, KeyAction::Probe},
      {"F2", KeyCode(Key::F2), 0, KeyAction::KeyHelp},
      {"Ctrl+H", ControlCode('H'), shift::Ctrl, KeyAction::KeyHelp},
      {"Backspace, the code of Ctrl+H", ControlCode('H'), 0, KeyAction::Described},
      {"Ctrl+Z", ControlCode('Z'), shift::Ctrl, KeyAction::Undo},
      {"Ctrl+Shift+Z", ControlCode('Z'), shift::Ctrl | shift::Shift, KeyAction::Redo},
      {"Ctrl+Y", ControlCode('Y'), shift::Ctrl, KeyAction::Redo},
      {"Ctrl+S without its flags", ControlCode('S'), 0, KeyAction::Save},
      {"Ctrl+Left", KeyCode(Key::CtrlLeft), shift::Ctrl, KeyAction::PreviousTeam},
      {"PageDown", KeyCode(Key::PageDown), 0, KeyAction::NextTeam},
      {"F3", KeyCode(Key::F3), 0, KeyAction::GamePanel},
      {"Ctrl+Q", ControlCode('Q'), shift::Ctrl, KeyAction::Quit},
      {"Ctrl+L", ControlCode('L'), shift::Ctrl, KeyAction::CopyLink},
      {"Ctrl+V", ControlCode('V'), shift::Ctrl, KeyAction::PasteLink},
      {"a letter", 'x', 0, KeyAction::Described},
      {"Esc", EscKey, 0, KeyAction::Described},
  };
  for (const BoundCase& c : cases) {
    SCOPED_TRACE(c.what);
    const KeyBinding* binding = MainScreenBindingFor(c.code, c.flags);
    if (c.action == KeyAction::Described) {
      EXPECT_EQ(binding, nullptr);
    } else {
      ASSERT_NE(binding, nullptr);
      EXPECT_EQ(binding->action, c.action);
    }
  }
}

// Every key the editor reads is named as the replay scripts name it, typing
// the code it is bound to; a main-screen key is bound once.
TEST(KeyTable, EveryReadKeyIsTypedByItsName) {
  for (const KeyBinding& binding : KeyBindings()) {
    for (const KeyChord& chord : binding.chords) {
      if (chord.Empty() || chord.code == NoKey) continue;
      SCOPED_TRACE(std::string(chord.name));
      // A script types Space as the character it is (`type` with a space).
      const auto stroke = chord.name == "Space" ? platform::KeyFromName(" ") : platform::KeyFromName(chord.name);
      ASSERT_TRUE(stroke.has_value());
      EXPECT_EQ(stroke->code != 0 ? stroke->code : ExtendedKey + stroke->scan, chord.code);
      EXPECT_EQ(stroke->flags & chord.needs, chord.needs);
      if (binding.place == KeyPlace::MainScreen) {
        EXPECT_EQ(MainScreenBindingFor(chord.code, stroke->flags), &binding);
      }
    }
  }
}

// Each key with its words fits a column of the key help (ending 3 pixels short
// of the next column or the panel's edge; the words start 72 pixels in, or
// after a longer key).
TEST(KeyTable, EveryKeyFitsAColumnOfTheHelp) {
  for (const KeyBinding& binding : KeyBindings()) {
    if (binding.place == KeyPlace::Browser) continue;
    for (const KeyChord& chord : binding.chords) {
      if (chord.Empty()) continue;
      SCOPED_TRACE(std::string(chord.name));
      EXPECT_LE(std::max(72, TextWidth(chord.name) + 6) + TextWidth(binding.words), 152);
    }
  }
}

// The web page's list: a line for each key of the table, place, name and
// words split by tabs.
TEST(KeyTable, PageListHasEveryKeyOnALine) {
  std::size_t keys = 0;
  for (const KeyBinding& binding : KeyBindings()) {
    for (const KeyChord& chord : binding.chords) keys += chord.Empty() ? 0 : 1;
  }
  const std::string text = KeyListText();
  EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), keys);
  EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\t')), 2 * keys);
  for (const char* line : {"main\tCtrl+S\tSave\n", "main\tCtrl+Shift+Z\tredo\n", "browser\tF5\treload\n",
                           "browser\tCmd+any key\tthe browser's\n", "window\tF12\tscreenshot\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
}

// ---- the documents' key lists ----------------------------------------------

bool IsListed(KeyPlace place) { return place != KeyPlace::Browser; }

std::string MarkdownList(bool browser) {
  std::string text = "| Where | Keys | What they do |\n|---|---|---|\n";
  bool first = true;
  KeyPlace place{};
  for (const KeyBinding& b : KeyBindings()) {
    if (IsListed(b.place) == browser) continue;
    const std::string where = first || b.place != place ? std::string(PlaceTitle(b.place)) : "";
    first = false;
    place = b.place;
    std::string keys;
    for (const KeyChord& chord : b.chords) {
      if (chord.Empty()) continue;
      if (!keys.empty()) keys += ", ";
      keys += "`" + std::string(chord.name) + "`";
    }
    std::string words(b.words);
    for (std::size_t at = 0; (at = words.find('<', at)) != std::string::npos; at += 4) words.replace(at, 1, "&lt;");
    text += "| " + where + " | " + keys + " | " + words + " |\n";
  }
  return text;
}

std::string ManualList() {
  std::string text;
  bool first = true;
  KeyPlace place{};
  for (const KeyBinding& b : KeyBindings()) {
    if (!IsListed(b.place)) continue;
    if (first || b.place != place) text += "_" + std::string(PlaceTitle(b.place)) + "_\n\n";
    first = false;
    place = b.place;
    text += "*" + std::string(b.chords[0].name) + "*";
    if (!b.chords[1].Empty()) text += ", *" + std::string(b.chords[1].name) + "*";
    text += "\n\t" + std::string(b.words) + "\n\n";
  }
  return text;
}

std::string PlainList() {
  std::string text;
  bool first = true;
  KeyPlace place{};
  for (const KeyBinding& b : KeyBindings()) {
    if (!IsListed(b.place)) continue;
    if (first || b.place != place) text += "  " + std::string(PlaceTitle(b.place)) + ":\n";
    first = false;
    place = b.place;
    std::string keys = "    " + KeysOf(b);
    keys.resize(std::max<std::size_t>(keys.size() + 2, 26), ' ');
    text += keys + std::string(b.words) + "\n";
  }
  return text;
}

bool Refreshing() {
  const char* value = std::getenv("VELMARIN_REFRESH_GOLDENS");
  return value != nullptr && std::string(value) == "1";
}

// The document's text between the line `begin` and the line `end` (both kept)
// is `list`; a refresh writes it there.
void ExpectList(const char* document, const std::string& begin, const std::string& end, const std::string& list) {
  SCOPED_TRACE(document);
  const fs::path path = fs::path(VELMARIN_SOURCE_DIR) / document;
  std::string text = test::ReadText(path);
  const std::size_t from = text.find(begin + "\n");
  ASSERT_NE(from, std::string::npos) << "no line " << begin;
  const std::size_t start = from + begin.size() + 1;
  const std::size_t to = text.find(end, start);
  ASSERT_NE(to, std::string::npos) << "no line " << end << " after " << begin;
  if (text.compare(start, to - start, list) == 0) return;
  if (Refreshing()) {
    text.replace(start, to - start, list);
    std::ofstream(path, std::ios::binary) << text;
    std::cout << "key list rewritten: " << path.string() << "\n";
    return;
  }
  ADD_FAILURE() << "the key list differs from the key table; it should read:\n" << list;
}

TEST(KeyTable, DocumentsListTheTable) {
  ExpectList("README.md", "<!-- The editor's keys, made from its key table by the key list test. -->",
             "<!-- The end of the editor's keys. -->", MarkdownList(false));
  ExpectList("README.md", "<!-- The browser's keys, made from the editor's key table by the key list test. -->",
             "<!-- The end of the browser's keys. -->", MarkdownList(true));
  ExpectList("dist/velmarin.1.scd", "; The editor's keys, made from its key table by the key list test.",
             "; The end of the editor's keys.", ManualList());
  ExpectList("dist/windows-README.txt", "Every key, as the key help (F2) shows it:", "\nF12's screenshot", PlainList());
}

}  // namespace
}  // namespace vlm
