/*
 * Turns script text into steps, one line at a time, and stops at the first malformed line.
 * ParseScript cuts the lines, drops blank and comment lines and splits off the command word;
 * ParseStep checks the arguments and fills the step or returns a message. The words are views into
 * the caller's text, so whatever a step keeps is copied into it, and the result may outlive that
 * text.
 */
#include "platform/headless/script.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <utility>

#include "platform/dos/input_file.h"
#include "platform/pc/adapter.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/transliteration.h"

namespace vlm::platform {

namespace {

// Plain ASCII ranges, so the answer depends neither on the locale nor on whether char is signed.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Ctrl+LETTER and Ctrl+Shift+LETTER (either case): the letter's control code.
std::optional<KeyStroke> ControlKeyFromName(std::string_view name) {
  // The prefixes are matched exactly and in this order: "Ctrl+Shift+z" leaves "z" with both flags
  // set, while "Shift+Ctrl+z" is refused. "Ctrl+" alone leaves an empty name, which the size test
  // catches before front() is called.
  std::uint8_t flags = shift::Ctrl;
  if (!name.starts_with("Ctrl+")) return std::nullopt;
  name.remove_prefix(5);
  if (name.starts_with("Shift+")) {
    flags |= shift::Shift;
    name.remove_prefix(6);
  }
  if (name.size() != 1 || !IsLetter(name.front())) return std::nullopt;
  return KeyStroke{ControlCode(name.front()), 0, flags};
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return s;
}

// Splits off the first word of `rest`.
std::string_view NextWord(std::string_view& rest) {
  // An empty result means that only blanks, or nothing, were left; the loop in Words ends on it.
  rest = TrimLeft(rest);
  std::size_t end = 0;
  while (end < rest.size() && !IsBlank(rest[end])) ++end;
  std::string_view word = rest.substr(0, end);
  // The blank after the word stays in `rest`. `type` relies on that: it removes exactly one, so
  // two blanks before the text make it start with a typed blank.
  rest.remove_prefix(end);
  return word;
}

// The words of a step; a word starting with '#' begins a trailing comment.
std::vector<std::string_view> Words(std::string_view rest) {
  std::vector<std::string_view> words;
  // Only a '#' at the start of a word ends the list; "left#1" stays one word.
  for (std::string_view w = NextWord(rest); !w.empty() && w.front() != '#'; w = NextWord(rest)) words.push_back(w);
  return words;
}

// Accepts a decimal number from 0 to `max` inclusive that fills the whole word. "12x" fails
// because parsing stops before the x, "+5" because from_chars takes no plus sign, and a value too
// large for int through `ec`.
std::optional<int> Number(std::string_view word, int max) {
  int value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (ec != std::errc() || end != word.data() + word.size() || value < 0 || value > max) return std::nullopt;
  return value;
}

std::optional<MouseButton> ButtonFromName(std::string_view word) {
  if (word == "left") return MouseButton::Left;
  if (word == "right") return MouseButton::Right;
  return std::nullopt;
}

// Parses one step; returns an error message or nothing.
std::optional<std::string> ParseStep(std::string_view command, std::string_view rest, ScriptStep& step) {
  // Handled before the line is split into words, since a '#' here is text to type and repeated
  // blanks count.
  if (command == "type") {
    // The text is the rest of the line after one blank, comments included.
    if (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    if (rest.empty()) return "type needs a text";
    step.kind = StepKind::Type;
    // The character goes along with the code, so that HeadlessHost::FeedKeys pushes it as a typed
    // key and not as a bare code.
    for (TypedKey& key : TypedKeysOf(rest)) step.keys.push_back({key.code, 0, 0, std::move(key.character)});
    if (step.keys.empty()) return "type needs a text the keyboard can type";
    return std::nullopt;
  }
  if (command == "droptext" || command == "clipboard") {
    // The text is the rest of the line after one blank, as for `type`.
    if (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    if (rest.empty()) return std::string(command) + " needs a text";
    step.kind = command == "droptext" ? StepKind::DropText : StepKind::Clipboard;
    step.file = std::string(rest);
    return std::nullopt;
  }
  if (command == "key") {
    // Taken with NextWord, not Words, so `key #` names the '#' key; a comment may still follow the
    // name.
    std::string_view name = NextWord(rest);
    if (name.empty()) return "key needs a key name";
    if (!Words(rest).empty()) return "key takes one key name";
    auto key = KeyFromName(name);
    if (!key) return "unknown key name '" + std::string(name) + "'";
    step.kind = StepKind::Key;
    step.keys.push_back(*key);
    return std::nullopt;
  }
  if (command == "shot" || command == "drop") {
    // The file name may hold blanks; a blank followed by '#' starts a comment.
    rest = TrimLeft(rest);
    for (std::size_t i = 0; i < rest.size(); ++i) {
      // In "a#1.png # first" the first '#' follows a letter and stays in the name; the second
      // follows a blank and cuts the line, and the blank before it is then trimmed. A '#' at the
      // very start leaves no name, which is an error.
      if (rest[i] == '#' && (i == 0 || IsBlank(rest[i - 1]))) {
        rest = rest.substr(0, i);
        break;
      }
    }
    while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
    if (rest.empty()) return std::string(command) + " needs a file name";
    step.kind = command == "shot" ? StepKind::Shot : StepKind::Drop;
    step.file = std::string(rest);
    return std::nullopt;
  }
  const std::vector<std::string_view> args = Words(rest);
  if (command == "move" || command == "click") {
    const bool click = command == "click";
    // What follows X and Y. The min keeps the start iterator within `args` when fewer than two
    // words were given; the count itself is checked below.
    std::vector<std::string_view> options(args.begin() + std::min<std::size_t>(args.size(), 2), args.end());
    // `quick` counts only as the last word: "10 20 right quick" leaves {right}, but "10 20 quick
    // right" leaves two options and is refused.
    if (click && !options.empty() && options.back() == "quick") {
      step.quick = true;
      options.pop_back();
    }
    if (args.size() < 2 || options.size() > (click ? 1u : 0u)) {
      return click ? "click takes X Y, an optional left or right and an optional quick" : "move takes X Y";
    }
    // Reached only with at least two words, so both indexes exist. The limits are the last column
    // and row, as the pointer must lie on the screen.
    auto x = Number(args[0], ScreenWidth - 1);
    auto y = Number(args[1], ScreenHeight - 1);
    if (!x || !y) return "X must be 0..319 and Y 0..199";
    step.kind = click ? StepKind::Click : StepKind::Move;
    step.x = *x;
    step.y = *y;
    // Without a button word the step keeps its default, left. For `move` the list is empty by now.
    if (!options.empty()) {
      auto button = ButtonFromName(options[0]);
      if (!button) return "the button must be left or right";
      step.button = *button;
    }
    return std::nullopt;
  }
  if (command == "down" || command == "up") {
    if (args.size() != 1) return std::string(command) + " takes left or right";
    auto button = ButtonFromName(args[0]);
    if (!button) return "the button must be left or right";
    step.kind = command == "down" ? StepKind::Down : StepKind::Up;
    step.button = *button;
    return std::nullopt;
  }
  if (command == "wheel") {
    if (args.size() != 1 || (args[0] != "up" && args[0] != "down")) return "wheel takes up or down";
    step.kind = StepKind::Wheel;
    // The notches travel in `ms`, positive for down; BuildTimeline copies them into the event.
    step.ms = args[0] == "down" ? 1 : -1;
    return std::nullopt;
  }
  if (command == "close") {
    if (!args.empty()) return "close takes nothing";
    step.kind = StepKind::Close;
    return std::nullopt;
  }
  if (command == "wait") {
    if (args.size() != 1) return "wait takes a number of milliseconds";
    // At most one day, 86400000 ms, which still fits an int.
    auto ms = Number(args[0], 24 * 60 * 60 * 1000);
    if (!ms) return "wait takes a number of milliseconds";
    step.kind = StepKind::Wait;
    step.ms = *ms;
    return std::nullopt;
  }
  return "unknown step '" + std::string(command) + "'";
}

}  // namespace

std::optional<KeyStroke> KeyFromName(std::string_view name) {
  // A single byte is the key itself, so `key 5` is the digit. The cast keeps bytes above 127 from
  // turning negative. A character of several UTF-8 bytes does not get in here and is looked up as
  // a name.
  if (name.size() == 1) return KeyStroke{static_cast<std::uint8_t>(name.front()), 0};
  if (const std::optional<Key> key = KeyNamed(name)) {
    const KeyRow& row = RowOf(*key);
    return KeyStroke{row.code, row.scan, row.flags};
  }
  // Tried last, so a listed name such as Ctrl+Left is settled by the table; this handles only Ctrl
  // with a single letter.
  return ControlKeyFromName(name);
}

ParsedScript ParseScript(std::string_view text) {
  ParsedScript parsed;
  int line_number = 0;
  while (!text.empty()) {
    // Counts blank and comment lines too, so that error messages give the line as an editor shows
    // it.
    ++line_number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline needs its own case: npos + 1 wraps to 0, nothing would be
    // removed and the loop would not end.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Accepts files with CR LF line ends; otherwise the CR would stick to the last word, or be
    // typed by `type`.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view rest = TrimLeft(line);
    if (rest.empty() || rest.front() == '#') continue;
    const std::string_view command = NextWord(rest);
    ScriptStep step;
    step.line = line_number;
    // ParseStep may have filled part of the step before it failed, so the step is added only on
    // success. The steps of earlier lines stay in the result beside the error.
    if (auto message = ParseStep(command, rest, step)) {
      parsed.error = ScriptError{line_number, *message};
      return parsed;
    }
    parsed.script.steps.push_back(std::move(step));
  }
  return parsed;
}

ParsedScript ParseScriptFile(const std::string& path) {
  std::string text;
  if (ReadFileToEnd(path, text) != 0) {
    ParsedScript parsed;
    parsed.error = ScriptError{0, "cannot read the script " + path};
    return parsed;
  }
  return ParseScript(text);
}

}  // namespace vlm::platform
