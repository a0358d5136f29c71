// The season code and season links: round trips byte for byte, the sizes the
// codes are meant to keep to, and every kind of bad code or link refused with
// the fault that says which.
#include "season/season_code.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "season/season_link.h"
#include "support/built_in_image.h"

namespace vlm {
namespace {

// Helpers build whole seasons, most by changing bytes of the built-in one, and the tests send them
// through EncodeSeasonCode and DecodeSeasonCode, comparing image and name with what went in. Codes
// are then altered by hand or at random, and each refusal is checked for its fault and its
// one-line message. The link tests wrap such codes with SeasonLink or by hand and read them with
// ReadSeasonLink, which reports in the same SeasonCodeReading. TeamAt turns a team number counted
// from 1 into the offset of its record, so team 1 starts at byte 0; the renaming helpers rely on
// it.
constexpr std::size_t TeamAt(int team) { return SeasonRecordBytes * static_cast<std::size_t>(team - 1); }

// The C++ standard fixes the numbers mt19937 yields for a seed, so a seed names the same image on
// each run and platform. Only the low 8 bits of each draw are kept.
SeasonImage RandomImage(std::uint32_t seed) {
  std::mt19937 random(seed);
  SeasonImage image{};
  for (auto& byte : image) byte = static_cast<std::uint8_t>(random());
  return image;
}

// The 1994 grid with every team renamed and its car and suit recoloured.
SeasonImage RenamedAndRecoloured() {
  SeasonImage image = BuiltInSeasonSaved();
  std::mt19937 random(1994);
  // The 13 bytes of the name are zeroed before the copy, so nothing of a longer old name stays
  // behind: team 5 becomes "Equipe 35", 9 characters and 4 zeros. Bytes 26 to 57 are the 16 car
  // colours and the 16 suit colours.
  for (int team = 1; team <= RealTeams; ++team) {
    const std::string name = "Equipe " + std::to_string(team * 7);
    std::fill_n(image.begin() + static_cast<std::ptrdiff_t>(TeamAt(team)), 13, 0);
    std::copy(name.begin(), name.end(), image.begin() + static_cast<std::ptrdiff_t>(TeamAt(team)));
    for (std::size_t slot = 26; slot < 58; ++slot) image[TeamAt(team) + slot] = static_cast<std::uint8_t>(random());
  }
  return image;
}

// Two fields of the built-in season: a team's name and a driver's rating.
SeasonImage TwoFieldsChanged() {
  SeasonImage image = BuiltInSeasonSaved();
  const std::string name = "Arrowhead";
  std::fill_n(image.begin() + static_cast<std::ptrdiff_t>(TeamAt(5)), 13, 0);
  std::copy(name.begin(), name.end(), image.begin() + static_cast<std::ptrdiff_t>(TeamAt(5)));
  // A team's first driver record starts at its byte 62, and byte 40 of a driver record is a
  // rating, so this is the first driver of team 9.
  image[TeamAt(9) + 62 + 40] = 3;
  return image;
}

// Every other byte changed, one kept: runs that no joining of changes helps.
SeasonImage EveryOtherByteChanged() {
  SeasonImage image = BuiltInSeasonSaved();
  // XOR with a value other than zero changes a byte whatever it held, so each even offset is sure
  // to differ and each odd one to stay.
  for (std::size_t i = 0; i < image.size(); i += 2) image[i] = static_cast<std::uint8_t>(image[i] ^ 0x5A);
  return image;
}

// Encodes, decodes and compares. The ASSERT leaves only this helper when a code is refused, so the
// caller goes on with its next case; callers set a SCOPED_TRACE because the failure is reported
// here.
void ExpectRoundTrip(const SeasonImage& image, const std::string& name = {}) {
  const std::string code = EncodeSeasonCode(image, name);
  const SeasonCodeReading reading = DecodeSeasonCode(code);
  ASSERT_TRUE(reading.ok) << reading.error << "\n" << code;
  EXPECT_EQ(reading.image, image);
  EXPECT_EQ(reading.name, name);
  EXPECT_EQ(code[0], 'A');
  // These 64 characters need no escaping in a URL, which lets a code stand as a link's fragment
  // unchanged.
  EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
            std::string::npos);
}

TEST(SeasonCode, HandMadeSeasonsComeBackByteForByte) {
  const SeasonImage zeros{};
  SeasonImage ones;
  ones.fill(0xFF);
  SeasonImage last_byte = BuiltInSeasonSaved();
  // One bit at each end of the image: a comparison that starts one byte late or stops one byte
  // early would lose it.
  last_byte.back() ^= 1;
  SeasonImage first_byte = BuiltInSeasonSaved();
  first_byte.front() ^= 0x80;
  const struct {
    const char* what;
    SeasonImage image;
  } cases[] = {
      {"the built-in season", BuiltInSeasonSaved()},
      {"the built-in image as loaded", test::BuiltInImage()},
      {"two fields changed", TwoFieldsChanged()},
      {"all teams renamed and recoloured", RenamedAndRecoloured()},
      {"every other byte", EveryOtherByteChanged()},
      {"all zero", zeros},
      {"all 255", ones},
      {"the first byte", first_byte},
      {"the last byte", last_byte},
  };
  // Each image goes once without a name, which must come back empty, and once with one that holds
  // spaces, an apostrophe and a comma, none of them in the code's own alphabet.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRoundTrip(c.image);
    ExpectRoundTrip(c.image, "Grid of '94, mended");
  }
}

TEST(SeasonCode, RandomSeasonsComeBackByteForByte) {
  std::mt19937 random(26);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    // From a few changed bytes to all of them random.
    SeasonImage image = BuiltInSeasonSaved();
    // Rounds 0 to 39 make 1, 2, 5, 10 and so on up to 1522 changes, the last 20 rounds 2920 each.
    // Offsets are drawn afresh each time, so one may be hit twice.
    const int changes = round < 40 ? 1 + round * round : 2920;
    for (int i = 0; i < changes; ++i) image[random() % image.size()] = static_cast<std::uint8_t>(random());
    ExpectRoundTrip(image);
  }
}

TEST(SeasonCode, NamesAreKeptCleanAndShort) {
  // The limit counts bytes, not characters: of these 66 bytes 64 are kept, the 62 x and one whole
  // é of two bytes. Control characters are dropped with nothing put in their place.
  const std::string long_name = std::string(62, 'x') + "\xC3\xA9\xC3\xA9";  // 66 bytes, é twice at the end
  const struct {
    std::string given, kept;
  } cases[] = {
      {"Season 2027", "Season 2027"},
      {"tab\there\nand line", "tabhereand line"},
      {long_name, std::string(62, 'x') + "\xC3\xA9"},
      {std::string(200, 'n'), std::string(64, 'n')},
  };
  for (const auto& c : cases) {
    const SeasonCodeReading reading = DecodeSeasonCode(EncodeSeasonCode(BuiltInSeasonSaved(), c.given));
    ASSERT_TRUE(reading.ok) << reading.error;
    EXPECT_EQ(reading.name, c.kept);
  }
}

TEST(SeasonCode, CodesKeepToTheirSizes) {
  // 16 characters of a 64-letter alphabet carry at most 96 bits, so the unchanged season has to be
  // expressed as next to nothing rather than stored.
  EXPECT_LE(EncodeSeasonCode(BuiltInSeasonSaved()).size(), 16u) << EncodeSeasonCode(BuiltInSeasonSaved());
  EXPECT_LE(EncodeSeasonCode(TwoFieldsChanged()).size(), 60u) << EncodeSeasonCode(TwoFieldsChanged());
  EXPECT_LE(EncodeSeasonCode(RenamedAndRecoloured()).size(), 1500u);
  // The worst cases: bytes that do not compress, and changes too thin to join.
  for (std::uint32_t seed = 1; seed <= 8; ++seed) EXPECT_LE(EncodeSeasonCode(RandomImage(seed)).size(), 4000u);
  // At 6 bits a character, 2920 bytes that do not compress need 3894 characters, so a limit of
  // 4000 leaves about a hundred for everything else in the code.
  EXPECT_LE(EncodeSeasonCode(EveryOtherByteChanged()).size(), 4000u);
}

// Each character of a code changed to each other character of the alphabet:
// never taken, and told as a changed character.
TEST(SeasonCode, AChangedCharacterIsToldAsChanged) {
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  for (const SeasonImage& image : {BuiltInSeasonSaved(), TwoFieldsChanged()}) {
    const std::string code = EncodeSeasonCode(image, "Shared");
    // Starts at 1 because the first character is the format letter; a change there is another
    // fault, tested in OtherBadCodesSayWhatIsWrong.
    for (std::size_t at = 1; at < code.size(); ++at)
      for (const char c : alphabet) {
        if (c == code[at]) continue;
        std::string changed = code;
        changed[at] = c;
        const SeasonCodeReading reading = DecodeSeasonCode(changed);
        ASSERT_FALSE(reading.ok) << changed;
        EXPECT_EQ(reading.fault, SeasonCodeFault::Changed) << changed << ": " << reading.error;
      }
  }
}

TEST(SeasonCode, ACodeCutShortIsToldAsCutShort) {
  for (const SeasonImage& image : {BuiltInSeasonSaved(), TwoFieldsChanged(), RandomImage(3)}) {
    const std::string code = EncodeSeasonCode(image);
    // Even the lone format letter counts as cut short. Length 0 is left out, since an empty text
    // is NotACode.
    for (std::size_t length = 1; length < code.size(); ++length) {
      const SeasonCodeReading reading = DecodeSeasonCode(code.substr(0, length));
      ASSERT_FALSE(reading.ok);
      EXPECT_EQ(reading.fault, SeasonCodeFault::CutShort) << length << ": " << reading.error;
    }
  }
}

TEST(SeasonCode, OtherBadCodesSayWhatIsWrong) {
  const std::string code = EncodeSeasonCode(TwoFieldsChanged());
  const struct {
    std::string code;
    SeasonCodeFault fault;
    // A piece the error message must contain. Positions in messages count from 1, so the sign put
    // at index 5 is told as character 6.
    const char* words;
  } cases[] = {
      {"", SeasonCodeFault::NotACode, "starts with a letter"},
      {"7" + code.substr(1), SeasonCodeFault::NotACode, "starts with a letter"},
      {code.substr(0, 5) + "+" + code.substr(6), SeasonCodeFault::NotACode, "character 6 (+)"},
      {code.substr(0, 5) + "=" + code.substr(5), SeasonCodeFault::NotACode, "character 6 (=)"},
      {code + " ", SeasonCodeFault::NotACode, "(code 32)"},
      {"B" + code.substr(1), SeasonCodeFault::NewerVersion, "newer Velmarind (its format B"},
      {"z" + code.substr(1), SeasonCodeFault::NewerVersion, "newer Velmarind"},
      {code + "A", SeasonCodeFault::Changed, "a character of it is changed"},
      {code + code.substr(3), SeasonCodeFault::Changed, "changed"},
  };
  for (const auto& c : cases) {
    const SeasonCodeReading reading = DecodeSeasonCode(c.code);
    EXPECT_FALSE(reading.ok) << c.code;
    EXPECT_EQ(reading.fault, c.fault) << c.code << ": " << reading.error;
    EXPECT_NE(reading.error.find(c.words), std::string::npos) << reading.error;
    EXPECT_EQ(reading.error.find('\n'), std::string::npos);
  }
}

// Random texts and codes with random bytes changed (under the sanitizers in
// ./test): refused cleanly, or taken only as what the checksum vouches for.
TEST(SeasonCode, MangledCodesAreRefusedCleanly) {
  std::mt19937 random(7);
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  const std::string original = EncodeSeasonCode(RenamedAndRecoloured());
  for (int round = 0; round < 300; ++round) {
    std::string code = original;
    // Between 1 and 5 characters are redrawn, never the format letter at index 0. A draw may give
    // the character already there, so a code can come out unaltered, and being taken is then
    // right.
    for (int i = 0; i < 1 + round % 5; ++i) code[1 + random() % (code.size() - 1)] = alphabet[random() % 64];
    // The new length lies between 3 and the old size plus 2, so this can also lengthen the code;
    // resize fills with zero characters, which are outside the alphabet.
    if (round % 3 == 0) code.resize(3 + random() % code.size());
    const SeasonCodeReading reading = DecodeSeasonCode(code);
    if (reading.ok)
      EXPECT_EQ(code, original);
    else
      EXPECT_FALSE(reading.error.empty());
  }
}

TEST(SeasonLink, LinksAreMadeAndReadBack) {
  const std::string code = EncodeSeasonCode(TwoFieldsChanged(), "Two");
  EXPECT_EQ(SeasonLink(code, ""), "velmarind:" + code);
  EXPECT_EQ(SeasonLink(code, "https://example.org/velmarind/"), "https://example.org/velmarind/#" + code);
  // A fragment already on the address is replaced, not added to.
  EXPECT_EQ(SeasonLink(code, "https://example.org/v/#old"), "https://example.org/v/#" + code);
  const struct {
    std::string link;
    // Passed on to ReadSeasonLink: whether a code with no link around it is accepted.
    bool bare;
  } cases[] = {
      {"velmarind:" + code, false},
      {"VelMarind:" + code, false},
      {"velmarind://" + code, false},
      {"velmarind:" + code + "/", false},
      {"  velmarind:" + code + "\r\n", false},
      {"https://example.org/velmarind/#" + code, false},
      {"http://localhost:8080/index.html?x=1#" + code, false},
      {code, true},
      {code + "\n", true},
  };
  for (const auto& c : cases) {
    const SeasonCodeReading reading = ReadSeasonLink(c.link, c.bare);
    ASSERT_TRUE(reading.ok) << c.link << ": " << reading.error;
    EXPECT_EQ(reading.image, TwoFieldsChanged());
    EXPECT_EQ(reading.name, "Two");
  }
}

TEST(SeasonLink, BadLinksSayWhichFault) {
  const std::string code = EncodeSeasonCode(TwoFieldsChanged());
  std::string changed = code;
  // Picks R where the code already has Q, so the character is sure to change and still belongs to
  // the alphabet.
  changed[10] = changed[10] == 'Q' ? 'R' : 'Q';
  const struct {
    std::string link;
    bool bare;
    SeasonCodeFault fault;
    const char* words;
  } cases[] = {
      {"velmarind:", false, SeasonCodeFault::NotACode, "holds no season code"},
      {"velmarind:" + code.substr(0, code.size() - 3), false, SeasonCodeFault::CutShort, "cut short"},
      {"velmarind:" + changed, false, SeasonCodeFault::Changed, "changed"},
      {"velmarind:C" + code.substr(1), false, SeasonCodeFault::NewerVersion, "newer Velmarind"},
      {"https://example.org/", false, SeasonCodeFault::NotACode, "no #CODE"},
      {"https://example.org/#", false, SeasonCodeFault::NotACode, "no #CODE"},
      {"https://example.org/#top", false, SeasonCodeFault::NotACode, "the link's fragment is no season code"},
      {"https://example.org/#" + code.substr(0, 20), false, SeasonCodeFault::CutShort, "cut short"},
      {code, false, SeasonCodeFault::NotACode, "no season link"},
      {"", true, SeasonCodeFault::NotACode, "no season link"},
      {"velmarind:" + std::string(1 << 20, 'A'), true, SeasonCodeFault::TooLong,
       "1,048,586 characters long, too long for a season link"},
      {std::string(1 << 20, ' '), true, SeasonCodeFault::TooLong, "too long"},
  };
  // The length told is that of the whole link: 1,048,576 characters and the 10 of "velmarind:". A
  // text of blanks alone is TooLong too, not empty, so the limit applies before blanks are
  // stripped.
  for (const auto& c : cases) {
    const SeasonCodeReading reading = ReadSeasonLink(c.link, c.bare);
    EXPECT_FALSE(reading.ok) << c.link.substr(0, 80);
    EXPECT_EQ(reading.fault, c.fault) << c.link.substr(0, 80) << ": " << reading.error;
    EXPECT_NE(reading.error.find(c.words), std::string::npos) << reading.error;
    EXPECT_LT(reading.error.size(), 200u) << "a refusal is one short line";
  }
}

TEST(SeasonLink, ArgumentsWrittenAsLinks) {
  // Only the beginning decides, in either case of letters; whether a readable code follows is left
  // to ReadSeasonLink, so "VELMARIND:" alone counts as a link.
  for (const char* link : {"velmarind:AB", "VELMARIND:", "https://x.org/#A", "HTTP://x"})
    EXPECT_TRUE(IsWrittenAsLink(link)) << link;
  for (const char* other : {"velmarind", "mymod", "data/x.vlm", ":1994", "file:///tmp/x.vlm", "-", "ftp://x"})
    EXPECT_FALSE(IsWrittenAsLink(other)) << other;
}

}  // namespace
}  // namespace vlm
