// A light scan of a TOML text, enough to know how deep it nests and where its
// strings are; it does not judge the text (toml++ does that afterwards), so a
// malformed text only needs to end the scan, never to be understood.
#include "season/toml_guard.h"

#include <vector>

namespace vlm::text {

namespace {

// toml++ 3.3 runs into unreachable code (undefined behaviour) when it asks
// whether some characters are white space: U+00A1..U+0499, U+2C5E..U+3057
// but U+3000, and U+FB26..U+FEFE. It asks outside strings, and in a basic
// string after a backslash (a line-ending one too), never in a literal
// string. So none reaches it there as it is: in a basic string ("...",
// """...""") each becomes its escape \uXXXX, which gives the same string
// (a name such as "Velm\u00e4r", a folder's name); elsewhere (a comment, a
// bare key, right after a backslash, where no such letter is valid) it
// becomes a harmless character of the same length, so that places stay.
bool Troublesome(char32_t c) {
  return (c >= 0xA1 && c <= 0x499) || (c >= 0x2C5E && c <= 0x3057 && c != 0x3000) || (c >= 0xFB26 && c <= 0xFEFE);
}

// Where a character stands, for what becomes of it.
enum class In { Text, BasicString, LiteralString };

class Scan {
 public:
  Scan(std::string_view text, std::string& safe, SyntaxError& error) : text_(text), safe_(safe), error_(error) {
    safe_.assign(text);
  }

  bool Run() {
    bool statement = true;  // at the start of a line outside any value: a key or a table header
    while (i_ < text_.size()) {
      const char c = text_[i_];
      if (c == '\n') {
        NewLine();
        statement = open_.empty();
        continue;
      }
      if (c == ' ' || c == '\t' || c == '\r') {
        ++i_;
      } else if (c == '#') {
        SkipComment();
      } else if (statement && c == '[') {
        if (!Header()) return false;
        statement = false;
      } else if (statement || (!open_.empty() && open_.back().table && open_.back().expects_key)) {
        if (!Key()) return false;
        statement = false;
      } else if (!Value()) {
        return false;
      }
    }
    return true;
  }

 private:
  // Depth counts the keys and array items on the way from the top to a
  // value, as the same data would nest in JSON: `a = 1` is 1 deep, `a.b = 1`,
  // `[a]` with `b = 1` under it, `a = [1]` and `a = { b = 1 }` are 2 deep.
  struct Open {
    bool table;        // an inline table; else an array
    int depth;         // an inline table's own; an array's items'
    int value_depth;   // an inline table's: of the value of its latest key
    bool expects_key;  // an inline table's: after '{' or ','
  };

  // The depth of a value that starts here.
  int Current() const {
    if (open_.empty()) return top_value_depth_;
    return open_.back().table ? open_.back().value_depth : open_.back().depth;
  }

  // `at`: where the value, key or header that goes too deep starts.
  bool Within(int depth, std::size_t at) {
    if (depth <= MaxNesting) return true;
    error_.line = line_;
    error_.column = static_cast<int>(at - line_start_) + 1;
    error_.text = NestedTooDeep();
    return false;
  }

  void NewLine() {
    ++i_;
    ++line_;
    line_start_ = i_;
  }

  // One character, made safe where it stands (`in`); steps over it whole.
  void Step(In in) {
    const auto lead = static_cast<unsigned char>(text_[i_]);
    auto follows = [&](std::size_t at) {
      return at < text_.size() && (static_cast<unsigned char>(text_[at]) & 0xC0) == 0x80;
    };
    auto bits = [&](std::size_t at) { return static_cast<char32_t>(static_cast<unsigned char>(text_[at]) & 0x3F); };
    std::size_t length = 1;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0 && follows(i_ + 1)) {
      length = 2;
      code = static_cast<char32_t>(lead & 0x1F) << 6 | bits(i_ + 1);
    } else if ((lead & 0xF0) == 0xE0 && follows(i_ + 1) && follows(i_ + 2)) {
      length = 3;
      code = static_cast<char32_t>(lead & 0x0F) << 12 | bits(i_ + 1) << 6 | bits(i_ + 2);
    } else if (lead == '\n') {
      NewLine();
      return;
    }
    if (length > 1 && Troublesome(code) && in != In::LiteralString) {
      static const char hex[] = "0123456789ABCDEF";
      const std::string escape = {'\\',          'u', hex[code >> 12], hex[(code >> 8) & 15], hex[(code >> 4) & 15],
                                  hex[code & 15]};
      const std::string swap = length == 2 ? "\xD4\x80" : "\xE4\xB8\x80";  // U+0500, U+4E00
      const std::string& with = in == In::BasicString ? escape : swap;
      safe_.replace(i_ + grown_, length, with);
      grown_ += with.size() - length;
    }
    i_ += length;
  }

  void SkipComment() {
    while (i_ < text_.size() && text_[i_] != '\n') Step(In::Text);
  }

  // A string from its opening quote: basic ("...", with escapes), literal
  // ('...'), or either of them multi-line ("""...""", '''...''').
  void SkipString() {
    const char quote = text_[i_];
    const bool multi = text_.compare(i_, 3, std::string(3, quote)) == 0;
    i_ += multi ? 3 : 1;
    while (i_ < text_.size()) {
      const char c = text_[i_];
      if (c == '\\' && quote == '"') {
        ++i_;  // an escape, never the end
        if (i_ < text_.size()) Step(In::Text);
        continue;
      }
      if (c == quote && (!multi || text_.compare(i_, 3, std::string(3, quote)) == 0)) {
        i_ += multi ? 3 : 1;
        // A multi-line string may end in one or two more quotes of its own.
        for (int extra = 0; multi && extra < 2 && i_ < text_.size() && text_[i_] == quote; ++extra) ++i_;
        return;
      }
      if (c == '\n' && !multi) return;  // unterminated: toml++ reports it
      Step(quote == '"' ? In::BasicString : In::LiteralString);
    }
  }

  // The parts of a dotted key or a header's name, up to (not over) whichever
  // of `ends` comes first, or the end of the line.
  // A quote opens a string only where a part starts (toml++ reads one
  // anywhere else as part of a bare word, character by character).
  int Parts(std::string_view ends) {
    int parts = 1;
    bool part_start = true;
    while (i_ < text_.size() && text_[i_] != '\n' && ends.find(text_[i_]) == std::string_view::npos) {
      const char c = text_[i_];
      if ((c == '"' || c == '\'') && part_start) {
        SkipString();
        part_start = false;
      } else {
        if (c == '.') ++parts;
        if (c != ' ' && c != '\t') part_start = c == '.';
        Step(In::Text);
      }
    }
    return parts;
  }

  // [a.b.c] or [[a.b.c]]: the depth of every key below it, until the next.
  bool Header() {
    const std::size_t start = i_;
    const bool array = text_.compare(i_, 2, "[[") == 0;
    i_ += array ? 2 : 1;
    header_depth_ = Parts("]") + (array ? 1 : 0);
    if (!Within(header_depth_, start)) return false;
    top_value_depth_ = header_depth_;
    SkipRestOfLine();
    return true;
  }

  // Nothing but a comment may follow a header: no string either.
  void SkipRestOfLine() {
    while (i_ < text_.size() && text_[i_] != '\n') Step(In::Text);
  }

  bool Key() {
    const std::size_t start = i_;
    const bool inline_table = !open_.empty();
    const int parts = Parts(inline_table ? "=},#" : "=#");
    if (i_ >= text_.size() || text_[i_] != '=') {
      if (inline_table) open_.back().expects_key = false;
      return true;  // no value follows: toml++ reports what is wrong
    }
    ++i_;
    value_start_ = true;
    if (inline_table) {
      Open& table = open_.back();
      table.expects_key = false;
      table.value_depth = table.depth + parts;
      return Within(table.value_depth, start);
    }
    top_value_depth_ = header_depth_ + parts;
    return Within(top_value_depth_, start);
  }

  // A quote opens a string only where a value starts (toml++ reads one
  // anywhere else as part of a bare value, character by character).
  bool Value() {
    const char c = text_[i_];
    const bool starts = value_start_;
    value_start_ = false;
    if ((c == '"' || c == '\'') && starts) {
      SkipString();
    } else if (c == '[') {
      const int items = Current() + 1;
      if (!Within(items, i_)) return false;
      open_.push_back({false, items, items, false});
      value_start_ = true;
      ++i_;
    } else if (c == '{') {
      const int depth = Current();
      open_.push_back({true, depth, depth, true});
      ++i_;
    } else if (c == ']' || c == '}') {
      if (!open_.empty()) open_.pop_back();
      ++i_;
    } else if (c == ',') {
      if (!open_.empty()) {
        open_.back().expects_key = open_.back().table;
        value_start_ = !open_.back().table;
      }
      ++i_;
    } else {
      Step(In::Text);
    }
    return true;
  }

  std::string_view text_;
  std::string& safe_;
  SyntaxError& error_;
  std::size_t i_ = 0;
  std::size_t grown_ = 0;  // how much longer safe_ is than text_ so far (escapes)
  int line_ = 1;
  std::size_t line_start_ = 0;
  int header_depth_ = 0;
  int top_value_depth_ = 0;
  bool value_start_ = false;  // at the start of a value: after '=', '[' or an array's ','
  std::vector<Open> open_;
};

}  // namespace

bool GuardTomlText(std::string_view text, std::string& safe, SyntaxError& error) {
  return Scan(text, safe, error).Run();
}

}  // namespace vlm::text
