#include "platform/pc/transliteration.h"

#include <gtest/gtest.h>

namespace vlm::platform {
namespace {

struct Case {
  const char* utf8;
  const char* ascii;
};

TEST(Transliteration, LettersBeyondAsciiBecomeTheirClosestAsciiLetters) {
  const Case cases[] = {
      {"Ayrton Senna", "Ayrton Senna"},
      {"\xC3\xA9\xC3\xA8\xC3\xAA\xC3\xAB", "eeee"},  // e with accents
      {"H\xC3\xA4kkinen", "Hakkinen"},               // a umlaut
      {"Gro\xC3\x9F"
       "e",
       "Grosse"},                            // sharp s
      {"S\xC3\xB8rensen", "Sorensen"},       // o slash
      {"\xC3\x86\xC3\x98\xC3\x85", "AEOA"},  // capitals
      {"\xC3\x87"
       "a\xC4\x9F"
       "da\xC5\x9F",
       "Cagdas"},  // Latin Extended-A
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       "Lodz"},
      {"\xC5\x92uvre", "OEuvre"},
      {"\xE2\x80\x9CQuote\xE2\x80\x9D \xE2\x80\x93 dash\xE2\x80\xA6", "\"Quote\" - dash..."},
      {"a\xE2\x82\xAC"
       "b",
       "ab"},                            // euro sign: no letter
      {"\xE6\x97\xA5\xE6\x9C\xAC", ""},  // no Latin letters at all
      {"tab\tand\x7F", "taband"},        // control codes
      {"bad\xC3", "bad"},                // cut short
      {"\xC3(x", "(x"},                  // not followed by a continuation
      {"\xC0\xAF", ""},                  // overlong
      {"\xF0\x9F\x98\x80!", "!"},        // four bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ascii);
    EXPECT_EQ(AsciiOf(c.utf8), c.ascii);
  }
}

}  // namespace
}  // namespace vlm::platform
