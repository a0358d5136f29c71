// The season as text: every image back byte for byte through TOML and JSON,
// the text itself (stable, clean seasons without extra), and the reader's
// refusals and warnings with their places.
#include "season/season_text.h"

#include <gtest/gtest.h>

#include <random>

#include "support/built_in_image.h"

namespace vlm {
namespace {

using test::BuiltInImage;

// Most tests write an image with SeasonToText, edit the text, read it back and check the image,
// the error or the warnings; the last ones compare two images with SeasonDifferences, which uses
// the text's names. Offsets are written out as numbers. A team's record takes 146 bytes: name at
// 0, engine at 13, car colours at 26, suit at 42, horsepower at 58, its two cars at 60, then two
// driver records of 42 bytes at 62 and 104. In a driver record the helmet starts at 24 and the
// ratings at 40.
SeasonImage Filled(std::uint8_t value) {
  SeasonImage image;
  image.fill(value);
  return image;
}

// The same seed gives the same image, so the "random N" label in a failure's trace is enough to
// build the failing image again.
SeasonImage Random(std::uint32_t seed) {
  std::mt19937 random(seed);
  SeasonImage image;
  for (auto& b : image) b = static_cast<std::uint8_t>(random());
  // Every other image gets clean names, so names with tails and without both occur.
  if (seed % 2 == 0)
    for (std::size_t at = 0; at + 146 <= image.size(); at += 146) image[at + 5] = 0;
  return image;
}

// Reads without a rule for letters beyond ASCII, so names that hold them are refused here; the
// test of that rule calls ReadSeasonText itself.
TextReading Read(const std::string& text) { return ReadSeasonText(text); }

TEST(SeasonText, EveryImageComesBackByteForByteThroughBothForms) {
  // The '?' image matters because the text shows '?' for a letter outside printable ASCII: a real
  // '?' and a replaced byte must still come back as different bytes. The 0xFF image has no zero to
  // end any name.
  std::vector<std::pair<std::string, SeasonImage>> images = {
      {"built-in", BuiltInImage()}, {"all zero", Filled(0)}, {"all 0xFF", Filled(0xFF)}, {"all '?'", Filled('?')}};
  for (std::uint32_t seed = 1; seed <= 300; ++seed) images.emplace_back("random " + std::to_string(seed), Random(seed));
  for (const auto& [what, image] : images) {
    for (const TextFormat format : {TextFormat::Toml, TextFormat::Json}) {
      SCOPED_TRACE(what + (format == TextFormat::Json ? " as JSON" : " as TOML"));
      const std::string text = SeasonToText(image, format);
      const TextReading reading = Read(text);
      // Ends the whole test at the first refused text, since an image from a failed reading is not
      // worth comparing.
      ASSERT_TRUE(reading.ok) << reading.error.line << ": " << reading.error.text;
      EXPECT_EQ(reading.image, image);
      // And the text again from what was read: the same bytes.
      EXPECT_EQ(SeasonToText(reading.image, format), text);
    }
  }
}

TEST(SeasonText, CleanSeasonHasNoExtraAndTheSameSeasonGivesTheSameText) {
  const std::string toml = SeasonToText(BuiltInImage(), TextFormat::Toml);
  // The first and the last find agree only if the word stands there at most once. JSON has no
  // comments and so no heading, and must not hold it at all.
  EXPECT_EQ(toml.find("extra"), toml.rfind("extra"));  // only the heading names it
  EXPECT_EQ(SeasonToText(BuiltInImage(), TextFormat::Json).find("extra"), std::string::npos);
  EXPECT_EQ(SeasonToText(BuiltInImage(), TextFormat::Toml), toml);
  // Pins the spelling, the order of the keys and their line ends, not just the values: a change to
  // the layout has to be made here too.
  EXPECT_NE(toml.find("[[team]]\nnumber = 4\nname = \"McLaren\"\nengine = \"Peugeot\"\nhorsepower = 735\n"),
            std::string::npos);
  EXPECT_NE(toml.find("[custom_colours]\n195 = { red = 63, green = 20, blue = 0 }\n"), std::string::npos);
}

TEST(SeasonText, OneChangedFieldIsOneChangedLine) {
  const SeasonImage before = BuiltInImage();
  // In turn: team 4's horsepower, a helmet colour of driver 1, the driving aids, the green of
  // custom colour 195 and a car colour of team 2, so one field from each kind of table.
  for (const std::size_t offset : {std::size_t{3 * 146 + 58}, std::size_t{62 + 24 + 4}, std::size_t{2688},
                                   std::size_t{2903}, std::size_t{146 + 30}}) {
    SCOPED_TRACE(offset);
    SeasonImage after = before;
    after[offset] = static_cast<std::uint8_t>(after[offset] ^ 1);
    // Splits at line ends; anything after the last line end is left out.
    auto lines = [](const std::string& text) {
      std::vector<std::string> out;
      std::size_t at = 0;
      for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        out.push_back(text.substr(at, end - at));
      return out;
    };
    for (const TextFormat format : {TextFormat::Toml, TextFormat::Json}) {
      const auto a = lines(SeasonToText(before, format)), b = lines(SeasonToText(after, format));
      // Has to stop the test if the counts differ, because the loop below indexes both lists by
      // the size of the first.
      ASSERT_EQ(a.size(), b.size());
      int changed = 0;
      for (std::size_t k = 0; k < a.size(); ++k) changed += a[k] != b[k];
      EXPECT_EQ(changed, 1);
    }
  }
}

TEST(SeasonText, BytesNoFieldShowsGoIntoExtra) {
  SeasonImage image = BuiltInImage();
  // "Williams" fills bytes 0 to 7 and its zero is byte 8, so byte 9 is the first that the name
  // does not show. It appears as "9:41", offset in decimal and value in hex.
  image[9] = 'A';                   // after "Williams" and its zero
  // The name line shows '?' in its place and extra keeps the true byte. Offsets count from the
  // start of the image, not of the record: 62 + 2 gives "64:8e".
  image[62 + 2] = 0x8E;             // a letter of "Damon Hill" outside printable ASCII
  // Extra carries only the bits no field shows: the text says 80 although the same byte also holds
  // an aid that is on.
  image[2688] |= 0x80;              // an unused aid bit
  // Driver tables go up to 36, so driver 40 has none and its bytes go to the extra of the options:
  // 62 + 42 + 146 * 19 is 2878, and 'Z' is 5a.
  image[62 + 42 + 146 * 19] = 'Z';  // the name of driver 40
  const std::string toml = SeasonToText(image, TextFormat::Toml);
  EXPECT_NE(toml.find("name = \"Williams\"\nengine = \"Renault\"\nhorsepower = 760\nfirst_car = 1\nsecond_car = 2\n"
                      "extra = \"9:41\"\n"),
            std::string::npos);
  EXPECT_NE(toml.find("name = \"Da?on Hill\"\nrating_a = 39\nrating_b = 37\nextra = \"64:8e\"\n"), std::string::npos);
  EXPECT_NE(toml.find("extra = \"2688:80 2878:5a\"\n"), std::string::npos);
  EXPECT_EQ(Read(toml).image, image);
}

// The built-in season's text with one replacement made, as a broken text.
std::string Edited(TextFormat format, const std::string& from, const std::string& to) {
  // Only the first occurrence is replaced, which for a key that each team has means team 1. A
  // piece that is not found fails the test and leaves the text as it was, so a renamed key cannot
  // pass unnoticed.
  std::string text = SeasonToText(BuiltInImage(), format);
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Lines count from 1, by the line ends before the first occurrence. A missing piece gives -1,
// which matches neither a real line nor the 0 that stands for no line.
int LineOf(const std::string& text, const std::string& what) {
  const std::size_t at = text.find(what);
  return at == std::string::npos ? -1 : 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

TEST(SeasonText, BrokenTextsAreRefusedWithWhatAndWhere) {
  const auto T = TextFormat::Toml;
  struct Case {
    TextFormat format;
    std::string from, to;
    // Only a part of the message, so a case can leave out the words around it, such as the rest of
    // a parser's own syntax error.
    std::string message;
    std::string line_of;  // the error's line is the line of this text in the broken text; "" no line
  };
  // Each case makes one edit to a good text, so the error can come from nothing else. Some sit at
  // a limit: 256 is one above what a byte holds, driver 37 one above the last table, and
  // 10000000000000000000 is beyond the largest signed 64-bit number, 9223372036854775807. Where a
  // key is missing, the line is that of its table's header; where a number is given twice, that of
  // the second table.
  const Case cases[] = {
      {T, "horsepower = 760", "horsepower = 760 x", "syntax error", "horsepower = 760 x"},
      {T, "horsepower = 760", "horsepowr = 760", "team 1 \"Williams\": unknown key \"horsepowr\"", "horsepowr"},
      {T, "horsepower = 760\n", "", "team 1 \"Williams\": the key \"horsepower\" is missing", "[[team]]\nnumber = 1\n"},
      {T, "horsepower = 760", "horsepower = \"760\"",
       "team 1 \"Williams\": horsepower: expected an integer, found a string", "horsepower = \"760\""},
      {T, "horsepower = 760", "horsepower = 40000", "horsepower: 40000 is out of range; the file holds -32768..32767",
       "horsepower = 40000"},
      {T, "horsepower = 760", "horsepower = 7.5", "expected an integer, found a floating-point number",
       "horsepower = 7.5"},
      {T, "nose_tip = 87", "nose_tip = 256",
       "team 1 \"Williams\": car.nose_tip: 256 is out of range; the file holds 0..255", "nose_tip = 256"},
      {T, "nose_tip = 87", "nose_tp = 87", "team 1 \"Williams\": unknown key \"car.nose_tp\"", "nose_tp"},
      {T, "name = \"Williams\"", "name = \"Williams Racing\"", "name: 15 characters, but the field holds 13",
       "Williams Racing"},
      {T, "name = \"Williams\"", "name = \"Will\\u00e9ams\"", "holds a character outside printable ASCII", "Will\\u"},
      {T, "driving_aid_2_bars = true", "driving_aid_2_bars = 1", "options: driving_aid_2_bars: expected true or false",
       "driving_aid_2_bars = 1"},
      {T, "[[team]]\nnumber = 2\n", "[[team]]\nnumber = 3\n", "team 3: \"number\" 3 is given twice (also at line",
       "number = 3\nname = \"Benetton\""},
      {T, "[[driver]]\nnumber = 36\n", "[[driver]]\nnumber = 37\n", "[[driver]]: \"number\" must be 1..36",
       "number = 37"},
      {T, "[[driver]]\nnumber = 36\n", "[[driver]]\nnumber = \"36\"\n", "[[driver]]: \"number\" must be 1..36",
       "number = \"36\""},
      {T, "second_car = 2\n", "second_car = 2\nextra = \"3:41\"\n",
       "team 1 \"Williams\": extra: byte 3 belongs to a field shown here", "extra = "},
      {T, "second_car = 2\n", "second_car = 2\nextra = \"3:4\"\n", "extra: \"3:4\" is not OFFSET:HEX", "extra = "},
      {T, "second_car = 2\n", "second_car = 2\nextra = \"900:41\"\n", "extra: byte 900 lies outside this record",
       "extra = "},
      {T, "driving_aid_6_curve = false\n", "driving_aid_6_curve = false\nextra = \"2686:01\"\n",
       "options: extra: byte 2686 belongs to a field shown here", "extra = "},
      {T, "velmarind_season = 1", "velmarind_season = 2", "velmarind_season must be 1", "velmarind_season = 2"},
      {T, "[custom_colours]", "[custom_colors]", "unknown key \"custom_colors\" at the top", "[custom_colors]"},
      {TextFormat::Json, "\"horsepower\": 760,", "\"horsepower\": 760,,", "syntax error", "760,,"},
      {TextFormat::Json, "\"horsepower\": 760,", "\"horsepower\": 760, \"horsepower\": 761,",
       "syntax error: the key \"horsepower\" is given twice", ""},
      {TextFormat::Json, "\"horsepower\": 760,", "\"horsepower\": null,",
       "horsepower: expected an integer, found a null", ""},
      {TextFormat::Json, "\"horsepower\": 760,", "\"horsepower\": 10000000000000000000,", "a number beyond 64 bits",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    const std::string broken = Edited(c.format, c.from, c.to);
    const TextReading reading = Read(broken);
    EXPECT_FALSE(reading.ok);
    // A broken season is still known as a season; not_a_season is kept for files of another kind,
    // as OtherFilesAreNoSeason checks.
    EXPECT_FALSE(reading.not_a_season);
    EXPECT_NE(reading.error.text.find(c.message), std::string::npos) << reading.error.text;
    EXPECT_EQ(reading.error.line, c.line_of.empty() ? 0 : LineOf(broken, c.line_of)) << reading.error.text;
  }
}

// A refused piece of a megabyte (a name, a key, a value) is not echoed whole:
// the message cuts it short and still says what is wrong with it.
TEST(SeasonText, HugePiecesAreCutShortInMessages) {
  const std::string big(1 << 20, 'n');
  const auto T = TextFormat::Toml, J = TextFormat::Json;
  struct Case {
    TextFormat format;
    std::string from, to;
    std::string message;
  } cases[] = {
      {T, "name = \"Williams\"", "name = \"" + big + "\"", "characters, but the field holds 13"},
      {T, "horsepower = 760", big + " = 1", "unknown key \"nnnn"},
      {T, "horsepower = 760", big + " = 1\n" + big + " = 2", "syntax error"},
      {T, "second_car = 2\n", "second_car = 2\nextra = \"" + big + "\"\n", "is not OFFSET:HEX"},
      {J, "\"horsepower\": 760,", "\"" + big + "\": 1, \"" + big + "\": 2,", "is given twice in one object"},
      {J, "\"name\": \"Williams\"", "\"name\": \"" + big + "\"", "characters, but the field holds 13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const TextReading reading = Read(Edited(c.format, c.from, c.to));
    EXPECT_FALSE(reading.ok);
    // The pieces are 1,048,576 characters long, so 300 can only be kept by cutting them. The
    // outputs on failure are cut too, or one failing case would flood the log.
    EXPECT_LT(reading.error.text.size(), 300u) << reading.error.text.substr(0, 300);
    EXPECT_NE(reading.error.text.find(c.message), std::string::npos) << reading.error.text.substr(0, 300);
    EXPECT_NE(reading.error.text.find("..."), std::string::npos) << reading.error.text.substr(0, 300);
  }
}

// Editors on Windows like to start a UTF-8 file with a byte-order mark.
TEST(SeasonText, AByteOrderMarkIsSkippedInBothForms) {
  for (const TextFormat format : {TextFormat::Toml, TextFormat::Json}) {
    SCOPED_TRACE(format == TextFormat::Json ? "JSON" : "TOML");
    // The text behind the mark is untouched, so the image has to match as well: skipping a byte
    // too many or too few would spoil the first key.
    const TextReading reading = Read("\xEF\xBB\xBF" + SeasonToText(BuiltInImage(), format));
    EXPECT_TRUE(reading.ok) << reading.error.text;
    EXPECT_EQ(reading.image, BuiltInImage());
  }
}

// Each table of `header` ("[[driver]]") with its sub-tables, from the line
// end before it up to the next array table.
std::vector<std::string> Blocks(const std::string& text, const std::string& header) {
  std::vector<std::string> blocks;
  // The line end before the header belongs to the block, so a header is matched only as a full
  // line of its own.
  for (std::size_t at = text.find("\n" + header + "\n"); at != std::string::npos;) {
    // The search starts one past the block's own "\n[[" or it would find itself. After the last
    // array table find gives npos, the largest value, and min turns that into the end of the text.
    // Tables in single brackets do not end a block, so they stay with the one above them.
    const std::size_t next = std::min(text.find("\n[[", at + 1), text.size());
    blocks.push_back(text.substr(at, next - at));
    at = text.find("\n" + header + "\n", next);
  }
  return blocks;
}

// Each team's drivers stand right after it, the drivers no car leads to after
// the teams; the tables may stand in any order, keyed by their number.
TEST(SeasonText, EachTeamsDriversFollowItAndTablesAreKeyedByNumber) {
  const std::string toml = SeasonToText(BuiltInImage(), TextFormat::Toml);
  // Finds a table by its header and number, which must be its first key. The line end after the
  // number keeps 1 from matching 10.
  const auto at = [&](const std::string& header, int number) {
    return toml.find("\n" + header + "\nnumber = " + std::to_string(number) + "\n");
  };
  for (int team = 1; team <= 18; ++team) {
    if (team == 8 || team == 9 || team == 18) continue;  // the built-in season's empty slots: no cars
    SCOPED_TRACE(team);
    // Team N has drivers 2N - 1 and 2N: for team 4 the order must be team 4, driver 7, driver 8,
    // team 5.
    EXPECT_LT(at("[[team]]", team), at("[[driver]]", 2 * team - 1));
    EXPECT_LT(at("[[driver]]", 2 * team - 1), at("[[driver]]", 2 * team));
    if (team < 18) {
      EXPECT_LT(at("[[driver]]", 2 * team), at("[[team]]", team + 1));
    }
  }
  // The drivers of teams 8, 9 and 18, which have no cars in the built-in season.
  for (int driver : {15, 16, 17, 18, 35, 36}) EXPECT_GT(at("[[driver]]", driver), at("[[team]]", 18)) << driver;

  // The layout of before, all drivers after all teams, and the drivers in
  // reverse: the same season.
  std::string rest = toml;
  std::string drivers;
  for (const std::string& block : Blocks(toml, "[[driver]]")) {
    rest.erase(rest.find(block), block.size());
    // Putting each block in front of the earlier ones is what reverses their order.
    drivers = block + drivers;
  }
  // A driver table left in rest would be there twice once drivers is added, and a number given
  // twice is refused.
  ASSERT_EQ(Blocks(rest, "[[driver]]").size(), 0u);
  const TextReading old_layout = Read(rest + drivers);
  ASSERT_TRUE(old_layout.ok) << old_layout.error.line << ": " << old_layout.error.text;
  EXPECT_EQ(old_layout.image, BuiltInImage());

  // Two drivers swapped by their numbers: each record gets the other's fields.
  std::string swapped = toml;
  // 9 only parks driver 1's table, so that the next step can hand out number 1. For a moment the
  // real driver 9 has the same number, but find takes the first match, and driver 1's table stands
  // earlier in the text. The order of the three steps matters.
  swapped.replace(at("[[driver]]", 1), 22, "\n[[driver]]\nnumber = 9\n");
  swapped.replace(swapped.find("\n[[driver]]\nnumber = 2\n"), 22, "\n[[driver]]\nnumber = 1\n");
  swapped.replace(swapped.find("\n[[driver]]\nnumber = 9\n"), 22, "\n[[driver]]\nnumber = 2\n");
  const TextReading reading = Read(swapped);
  ASSERT_TRUE(reading.ok) << reading.error.line << ": " << reading.error.text;
  const SeasonImage before = BuiltInImage();
  // Bytes 62 to 103 are driver 1's record and 104 to 145 driver 2's; each must now hold what the
  // other held.
  EXPECT_TRUE(std::equal(before.begin() + 62, before.begin() + 104, reading.image.begin() + 104));
  EXPECT_TRUE(std::equal(before.begin() + 104, before.begin() + 146, reading.image.begin() + 62));
}

TEST(SeasonText, ColourLinesSayTheirRedGreenAndBlue) {
  const std::string toml = SeasonToText(BuiltInImage(), TextFormat::Toml);
  // Palette entry 87 is the built-in Williams blue; 255 is white, as the editor sets it.
  EXPECT_NE(toml.find("\nairbox = 87           # red 5, green 0, blue 31\n"), std::string::npos);
  SeasonImage image = BuiltInImage();
  // Offset 26 is the first car colour, so 26 + 1 is the airbox and 26 + 2 the windscreen.
  image[26 + 1] = 255;
  image[26 + 2] = 196;  // a custom colour: its values stand in [custom_colours]
  const std::string edited = SeasonToText(image, TextFormat::Toml);
  // The number of blanks is checked as well: the comments line up, each starting after 22
  // characters of key, value and padding.
  EXPECT_NE(edited.find("\nairbox = 255          # red 63, green 63, blue 63\n"), std::string::npos);
  EXPECT_NE(edited.find("\nwindscreen = 196      # custom colour, see [custom_colours]\n"), std::string::npos);
  // JSON has no comments.
  EXPECT_EQ(SeasonToText(image, TextFormat::Json).find("red 63"), std::string::npos);
}

// Letters beyond ASCII go through the rule handed in: taken with a warning,
// refused where nothing is left of the name.
std::string AsciiForTest(std::string_view utf8) {
  // Stands in for the real rule: it knows one name and gives an empty string for any other, which
  // the reader must take as nothing left.
  return std::string(utf8) == "Velm\u00e4r" ? "Velmar" : std::string();
}

TEST(SeasonText, NamesBeyondAsciiGoThroughTheRuleHandedIn) {
  const std::string taken = Edited(TextFormat::Toml, "name = \"Williams\"", "name = \"Velm\u00e4r\"");
  const TextReading reading = ReadSeasonText(taken, AsciiForTest);
  ASSERT_TRUE(reading.ok) << reading.error.text;
  ASSERT_EQ(reading.warnings.size(), 1u);
  EXPECT_EQ(reading.warnings[0].line, LineOf(taken, "name = \"Velm"));
  // The length 7 is given because the literal holds a zero, where a plain string would stop.
  // Comparing that zero too shows that the name ends after its six letters and no "s" of
  // "Williams" follows.
  EXPECT_EQ(std::string(reading.image.begin(), reading.image.begin() + 7), std::string("Velmar\0", 7));
  EXPECT_FALSE(Read(taken).ok);  // without a rule: refused, as before
  const TextReading nothing_left =
      ReadSeasonText(Edited(TextFormat::Toml, "name = \"Williams\"", "name = \"\u674e\""), AsciiForTest);
  EXPECT_FALSE(nothing_left.ok);
  EXPECT_NE(nothing_left.error.text.find("has no letter the game can show"), std::string::npos)
      << nothing_left.error.text;
}

TEST(SeasonText, OtherFilesAreNoSeason) {
  // Empty texts, TOML and JSON of other programs, binary data, and valid JSON that is no object.
  // The PNG bytes need their length given, as they contain zeros. A wrong velmarind_season number
  // is a different matter: that is a season, refused with its line.
  for (const std::string& text :
       std::vector<std::string>{"", "   \n", "title = \"some other program\"\n[server]\nport = 80\n",
                                "{\"name\": \"package\", \"version\": \"1.0\"}",
                                std::string("\x89PNG\r\n\x1a\n\0\0", 10), "[1, 2, 3]", "\"just a string\""}) {
    SCOPED_TRACE(text);
    const TextReading reading = Read(text);
    EXPECT_FALSE(reading.ok);
    EXPECT_TRUE(reading.not_a_season);
  }
}

TEST(SeasonText, ValuesTheGameNeverUsesAreTakenWithAWarningAtTheirLine) {
  const std::string text = Edited(TextFormat::Toml, "horsepower = 760", "horsepower = 1200");
  const TextReading reading = Read(text);
  ASSERT_TRUE(reading.ok);
  ASSERT_EQ(reading.warnings.size(), 1u);
  EXPECT_EQ(reading.warnings[0].text,
            "team 1 \"Williams\": horsepower 1200 is outside 450..999, the range the editor uses");
  EXPECT_EQ(reading.warnings[0].line, LineOf(text, "horsepower = 1200"));
  // Horsepower is stored low byte first: 1200 is 0x04B0, so byte 58 holds 176 and byte 59 holds 4,
  // and 176 + 4 * 256 is 1200. The warning does not stop the value from being kept as written.
  EXPECT_EQ(reading.image[58] | (reading.image[59] << 8), 1200);

  struct Case {
    std::string from, to, warning;
  };
  // Each new value lies just outside its range, by one, so a limit that is off by one would show
  // as a missing warning.
  const Case cases[] = {
      {"rating_a = 39", "rating_a = 41",
       "driver 1 \"Damon Hill\": rating_a 41 is outside 0..40, the range the game uses"},
      {"first_car = 1", "first_car = 41", "first_car 41 is outside 0..40"},
      {"195 = { red = 63,", "195 = { red = 64,",
       "custom colours: 195.red 64 is outside 0..63, the range the palette uses"},
      {"players_horsepower = 716", "players_horsepower = 1401", "players_horsepower 1401 is outside 450..1400"},
      {"computer_cars_grip = 1", "computer_cars_grip = 0", "computer_cars_grip 0 is outside 1..100"},
  };
  for (const Case& c : cases) {
    for (const TextFormat format : {TextFormat::Toml, TextFormat::Json}) {
      std::string from = c.from, to = c.to;
      if (format == TextFormat::Json) {
        // The same edit in JSON's spelling.
        auto json = [](std::string s) {
          // The colour is a table inside a line, so it needs its own rewriting: the 14 characters
          // up to its first value are replaced and the rest, "63,", is kept. The other edits are
          // plain pairs, so that "rating_a = 39" turns into "\"rating_a\": 39".
          if (s.rfind("195 = { red = ", 0) == 0) return "\"195\": { \"red\": " + s.substr(14);
          const std::size_t eq = s.find(" = ");
          return "\"" + s.substr(0, eq) + "\": " + s.substr(eq + 3);
        };
        from = json(from);
        to = json(to);
      }
      SCOPED_TRACE(to);
      const TextReading r = Read(Edited(format, from, to));
      ASSERT_TRUE(r.ok) << r.error.text;
      ASSERT_EQ(r.warnings.size(), 1u);
      EXPECT_NE(r.warnings[0].text.find(c.warning), std::string::npos) << r.warnings[0].text;
      EXPECT_EQ(r.warnings[0].line != 0, format == TextFormat::Toml);
    }
  }
}

TEST(SeasonText, DifferencesAreNamedAsTheTextNamesThem) {
  const SeasonImage before = BuiltInImage();
  SeasonImage after = before;
  // 735 is 0x2DF and 738 is 0x2E2, so the high byte is 2 in both and changing the low byte is
  // enough.
  after[3 * 146 + 58] = 738 & 0xFF;    // McLaren's 735, low byte 0xDF
  // Record 6 is team 7, and 104 is the start of its second driver, number 14.
  after[6 * 146 + 104 + 24 + 4] = 41;  // driver 14, helmet slot 4 = stripe 3
  after[2688] = 3;
  after[2903] = 41;
  after[146 + 13] = 'X';
  after[146 + 20] = 'Q';          // after "Yamaha": extra
  after[2 * 146 + 60] = 41;       // team 3's first car
  after[4 * 146 + 42 + 3] = 200;  // team 5's suit slot 3, the boots
  after[4 * 146 + 62 + 41] = 0;   // driver 9's second rating
  // The order is that of the tables, not of the offsets or of the changes above: options, custom
  // colours, teams by number, then drivers by number. In "166:51", 166 is 146 + 20 and 51 is 'Q'
  // in hex.
  const std::vector<std::string> expected = {
      "options: driving_aid_1_ring false -> true",
      "custom colours: 195.green 20 -> 41",
      "team 2 \"Tyrrell\": engine \"Yamaha\" -> \"Xamaha\"",
      "team 2 \"Tyrrell\": extra \"\" -> \"166:51\"",
      "team 3 \"Benetton\": first_car 5 -> 41",
      "team 4 \"McLaren\": horsepower 735 -> 738",
      "team 5 \"Footwork\": suit.boots " + std::to_string(before[4 * 146 + 42 + 3]) + " -> 200",
      "driver 9 \"Christian Fittipaldi\": rating_b 22 -> 0",
      "driver 14 \"Eddie Irvine\": helmet.stripe_3 " + std::to_string(before[6 * 146 + 104 + 28]) + " -> 41",
  };
  EXPECT_EQ(SeasonDifferences(before, after, ExtraBytes::Shown), expected);
  EXPECT_TRUE(SeasonDifferences(before, before).empty());
  // By default the bytes beyond the fields are counted in words, not shown.
  std::vector<std::string> counted = expected;
  // Only the line about extra differs between the two ways of reporting; the named fields read the
  // same in both.
  counted[3] = "team 2 \"Tyrrell\": 1 byte beyond the fields differs";
  EXPECT_EQ(SeasonDifferences(before, after), counted);
}

// Bytes beyond the fields on both sides: those that differ are counted, the
// ones alike are not, whichever side holds them.
TEST(SeasonText, BytesBeyondTheFieldsAreCounted) {
  // A lambda called on the spot lets before be const although it takes several steps to fill.
  const SeasonImage before = [] {
    SeasonImage image = BuiltInImage();
    image[146 + 20] = 'Q';  // after "Yamaha"
    image[146 + 21] = 'R';
    return image;
  }();
  SeasonImage after = before;
  // Of team 2's bytes, 20 is 'Q' on both sides and is not counted, while 21 and 22 differ, which
  // makes 2. Team 3 has one, so the singular wording is checked as well.
  after[146 + 21] = 'S';
  after[146 + 22] = 'T';
  after[2 * 146 + 20] = 'U';  // team 3's too
  EXPECT_EQ(SeasonDifferences(before, after), (std::vector<std::string>{
                                                  "team 2 \"Tyrrell\": 2 bytes beyond the fields differ",
                                                  "team 3 \"Benetton\": 1 byte beyond the fields differs",
                                              }));
}

}  // namespace
}  // namespace vlm
