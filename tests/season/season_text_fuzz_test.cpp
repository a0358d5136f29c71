// The text reader on random and mutated texts (run under AddressSanitizer and
// UndefinedBehaviorSanitizer by ./test): no crash, every refusal a clean
// error, and whatever it takes is a season that comes back as itself.
#include <gtest/gtest.h>

#include <random>

#include "season/season_text.h"
#include "support/built_in_image.h"
#include "support/text_mutations.h"

namespace vlm {
namespace {

using test::BuiltInImage;

void ExpectCleanOutcome(const std::string& text) {
  const TextReading reading = ReadSeasonText(text);
  if (!reading.ok) {
    EXPECT_FALSE(reading.error.text.empty());
    EXPECT_EQ(reading.error.text.find('\n'), std::string::npos) << "a refusal is one line: " << reading.error.text;
    EXPECT_GE(reading.error.line, 0);
    return;
  }
  // Taken: the image says the same in text and reads back as itself.
  const TextReading again = ReadSeasonText(SeasonToText(reading.image, TextFormat::Toml));
  ASSERT_TRUE(again.ok) << again.error.text;
  EXPECT_EQ(again.image, reading.image);
}

TEST(SeasonTextFuzz, MutatedTextsAreTakenOrRefusedCleanly) {
  std::mt19937 random(12);
  for (const TextFormat format : {TextFormat::Toml, TextFormat::Json}) {
    const std::string original = SeasonToText(BuiltInImage(), format);
    for (int round = 0; round < 400; ++round) {
      const std::string text = test::Mutated(original, random);
      SCOPED_TRACE(round);
      ExpectCleanOutcome(text);
    }
  }
}

TEST(SeasonTextFuzz, RandomTextsAreRefusedCleanly) {
  std::mt19937 random(99);
  const std::string pieces[] = {"velmarind_season = 1\n",
                                "[options]\n",
                                "[[team]]\n",
                                "[team.car]\n",
                                "number = 1\n",
                                "{",
                                "}",
                                "[",
                                "]",
                                "\"velmarind_season\": 1",
                                ",",
                                "\"team\": [",
                                "x = ",
                                "\"",
                                "1",
                                "true",
                                "\n",
                                "{ a = 1 }",
                                "[[[[[[[[",
                                "{{{{{{{{{{{{{{{{"};
  for (int round = 0; round < 1500; ++round) {
    SCOPED_TRACE(round);
    ExpectCleanOutcome(test::RandomText(pieces, 40, random));
  }
  // Characters beyond ASCII in names, values and comments: every code point
  // from U+0080 to U+FFFF in a small text, and some in a whole season.
  auto utf8 = [](char32_t c) {
    std::string bytes;
    if (c < 0x800) {
      bytes += static_cast<char>(0xC0 | (c >> 6));
    } else {
      bytes += static_cast<char>(0xE0 | (c >> 12));
      bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    bytes += static_cast<char>(0x80 | (c & 0x3F));
    return bytes;
  };
  for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string u = utf8(c);
    const TextReading reading =
        ReadSeasonText("velmarind_season = 1 # " + u + "\n[options]\nname = \"a" + u + "b\"\n" + u + " = 1\n");
    EXPECT_FALSE(reading.ok) << static_cast<unsigned>(c);
  }
  const std::string toml = SeasonToText(BuiltInImage(), TextFormat::Toml);
  const std::string json = SeasonToText(BuiltInImage(), TextFormat::Json);
  for (const char32_t c : {0xA0, 0xE9, 0x499, 0x2C60, 0x3000, 0x3057, 0xFB26, 0xFEFE, 0xFEFF, 0x4E00}) {
    SCOPED_TRACE(static_cast<unsigned>(c));
    for (const bool is_toml : {true, false}) {
      const std::string& text = is_toml ? toml : json;
      std::string named = text, commented = "# " + utf8(c) + "\n" + text, bare = text;
      named.insert(named.find("Williams") + 3, utf8(c));
      bare.insert(bare.find("horsepower") - 1, utf8(c));
      // Only a comment may hold it, and only TOML has comments.
      EXPECT_EQ(ReadSeasonText(commented).ok, is_toml);
      EXPECT_FALSE(ReadSeasonText(named).ok);
      EXPECT_FALSE(ReadSeasonText(bare).ok);
    }
  }
  // Deep nesting in both forms is refused, not followed down.
  ExpectCleanOutcome(std::string(100000, '['));
  ExpectCleanOutcome("velmarind_season = 1\nx = " + std::string(5000, '[') + std::string(5000, ']'));
  ExpectCleanOutcome("{\"velmarind_season\": 1, \"x\": " + std::string(100000, '['));
  // Found by a longer run: a key holding a line end once made a message of two lines.
  ExpectCleanOutcome("velmarind_season = 1\n[options]\n\"driv\\ng_aid\" = true\n");
  ExpectCleanOutcome("{\"velmarind_season\": 1, \"options\": {\"a\\nb\\u0001\": 1}}");
  // A dotted key or table header of 20,000 parts (40 KB) used to crash toml++.
  std::string parts = "a";
  for (int k = 0; k < 20000; ++k) parts += ".a";
  for (const std::string& text :
       {"velmarind_season = 1\n" + parts + " = 1\n", "velmarind_season = 1\n[" + parts + "]\n",
        "velmarind_season = 1\n[[" + parts + "]]\n", "x = {" + parts + " = 1}\n"}) {
    const TextReading reading = ReadSeasonText(text);
    EXPECT_FALSE(reading.ok);
    EXPECT_EQ(reading.error.text, "syntax error: values nested more than 64 deep");
  }
}

}  // namespace
}  // namespace vlm
