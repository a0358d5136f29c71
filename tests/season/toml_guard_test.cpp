// The guard in front of toml++: how deep a text nests, counted in every way
// TOML can nest (a header's parts, a dotted key's, arrays, inline tables and
// all of them together), with strings and comments not counted; and the
// characters swapped outside strings only.
#include "season/toml_guard.h"

#include <gtest/gtest.h>

namespace vlm {
namespace {

std::string Repeat(const std::string& piece, int count) {
  std::string text;
  for (int k = 0; k < count; ++k) text += piece;
  return text;
}

// A text nesting exactly `depth` deep in one of the ways TOML has, counted
// as the same data would nest in JSON.
using Shape = std::string (*)(int depth);

TEST(TomlGuard, NestingDeeperThanTheLimitIsRefusedInEveryForm) {
  struct Case {
    const char* what;
    Shape text;
  } cases[] = {
      {"a table header", [](int d) { return "a = 1\n[k" + Repeat(".k", d - 1) + "]\n"; }},
      {"an array of tables", [](int d) { return "[[k" + Repeat(".k", d - 2) + "]]\n"; }},
      {"a dotted key", [](int d) { return "k" + Repeat(" . \"k\"", d - 1) + " = 1\n"; }},
      {"a key below a header", [](int d) { return "[h.h]\nk" + Repeat(".k", d - 3) + " = 1\n"; }},
      {"arrays", [](int d) { return "k = " + Repeat("[", d - 1) + Repeat("]", d - 1) + "\n"; }},
      {"arrays over lines", [](int d) { return "k = " + Repeat("[\n", d - 1) + Repeat("]\n", d - 1); }},
      {"inline tables", [](int d) { return "k = " + Repeat("{ a = ", d - 1) + "1" + Repeat(" }", d - 1) + "\n"; }},
      {"dotted keys in inline tables",
       [](int d) { return "[t]\nk = { a.b = [ 1, { c.d.e = " + Repeat("[", d - 8) + Repeat("]", d - 8) + " } ] }\n"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string safe;
    text::SyntaxError error;
    EXPECT_TRUE(text::GuardTomlText(c.text(text::MaxNesting), safe, error)) << error.text;
    EXPECT_EQ(safe, c.text(text::MaxNesting));
    EXPECT_FALSE(text::GuardTomlText(c.text(text::MaxNesting + 1), safe, error));
    EXPECT_EQ(error.text, "values nested more than 64 deep");
    EXPECT_GE(error.line, 1);
    // Far deeper, as a hostile file is: refused the same way, not followed down.
    EXPECT_FALSE(text::GuardTomlText(c.text(20000), safe, error));
  }
}

TEST(TomlGuard, BracketsAndDotsInStringsAndCommentsAreNotNesting) {
  const std::string deep = Repeat("[{.", 100);
  for (const std::string& text : {
           "k = \"" + deep + "\"\n",
           "k = '" + deep + "'\n",
           "k = \"\"\"\n" + deep + "\n\"\"\"\n",
           "k = '''" + deep + "\n'''\n",
           "k = \"\\\"" + deep + "\"\n",  // an escaped quote does not end the string
           "k = \"\"\"a\"\"" + deep + "\"\"\"\"\n",
           "# " + deep + "\n",
           "k = 1 # " + deep + "\n",
           "\"" + deep + "\" = 1\n",
           "['" + deep + "']\n",
       }) {
    SCOPED_TRACE(text);
    std::string safe;
    text::SyntaxError error;
    EXPECT_TRUE(text::GuardTomlText(text, safe, error)) << error.text;
  }
}

// U+00A1 and U+3039 (among others) lead toml++ into undefined behaviour
// outside a string and after a backslash in a basic string: in a basic
// string each becomes its escape (the same string), in a literal string it
// is kept (toml++ never asks there), anywhere else it is swapped for a
// character of the same length, so that places stay.
TEST(TomlGuard, TroublesomeCharactersAreEscapedKeptOrSwapped) {
  struct Case {
    std::string text, safe;
  } cases[] = {
      {"# \xC2\xA1\n", "# \xD4\x80\n"},
      {"k = 1 \xE3\x80\xB9\n", "k = 1 \xE4\xB8\x80\n"},
      {"\xC2\xA5 = 1\n", "\xD4\x80 = 1\n"},
      {"k = \"\xC2\xA1 \xC3\xA9\" # \xC3\xA9\n", "k = \"\\u00A1 \\u00E9\" # \xD4\x80\n"},
      // after a line-ending backslash
      {"k = \"\"\"a\\\n\xE3\x80\xB9"
       "b\"\"\"\n",
       "k = \"\"\"a\\\n\\u3039b\"\"\"\n"},
      // an escape that is none stays none
      {"k = \"\\\xC2\xA1\"\n", "k = \"\\\xD4\x80\"\n"},
      {"k = '''\n\xC2\xB3'''\n", "k = '''\n\xC2\xB3'''\n"},
      {"k = \"\xE3\x80\x80\" # \xE3\x80\x80 U+3000 is fine\n", "k = \"\xE3\x80\x80\" # \xE3\x80\x80 U+3000 is fine\n"},
      {"k = [ \"\xC2\xA1\", '\xC2\xA1' ]\n", "k = [ \"\\u00A1\", '\xC2\xA1' ]\n"},
      {"a . \"\xC2\xA1\" = 1\n", "a . \"\\u00A1\" = 1\n"},
      // Quotes inside a bare value or key open no string (found by the fuzz test).
      {"k = 960'''\xE3\x80\xB9\n", "k = 960'''\xE4\xB8\x80\n"},
      {"k = [1\"\xC2\xA1\"]\n", "k = [1\"\xD4\x80\"]\n"},
      {"k\"\xC2\xA1\" = 1\n", "k\"\xD4\x80\" = 1\n"},
      {"[a] \"\xC2\xA1\"\n", "[a] \"\xD4\x80\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string safe;
    text::SyntaxError error;
    EXPECT_TRUE(text::GuardTomlText(c.text, safe, error));
    EXPECT_EQ(safe, c.safe);
  }
}

}  // namespace
}  // namespace vlm
