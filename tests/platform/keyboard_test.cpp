#include "platform/pc/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pc/host.h"
#include "platform/pc/machine.h"

namespace vlm::platform {
namespace {

// A host that delivers one key on its n-th poll and counts the polls.
class KeyOnNthPoll : public Host {
 public:
  explicit KeyOnNthPoll(int n) : n_(n) {}
  void Poll(bool found_nothing) override {
    idle_flags.push_back(found_nothing);
    // Counting before comparing makes n_ one-based, and the equality test pushes the key once
    // only, however many polls follow.
    if (++polls == n_) PushKey('k');
  }
  void Present() override {}
  std::uint64_t NowMs() override { return 0; }
  void Delay(int) override {}
  void ModeChanged(std::uint8_t) override {}
  int polls = 0;
  std::vector<bool> idle_flags;

 private:
  int n_;
};

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetMachine(); }
  void TearDown() override { ResetMachine(); }
};

TEST_F(KeyboardTest, KeysComeOutInOrderWithExtendedKeysAsZeroAndScanCode) {
  PushKey('a');
  PushExtendedKey(ScanOf(Key::F1));
  PushKey(13);
  PushExtendedKey(ScanOf(Key::Del));
  const std::vector<std::uint8_t> want = {'a', 0, 59, 13, 0, 83};
  std::vector<std::uint8_t> got;
  while (KeyWaiting()) got.push_back(ReadKey());
  EXPECT_EQ(got, want);
}

TEST_F(KeyboardTest, AFullBufferDropsFurtherKeys) {
  for (int i = 0; i < KeyBufferSize + 3; ++i) PushKey(static_cast<std::uint8_t>('A' + i));
  EXPECT_EQ(KeysInBuffer(), KeyBufferSize);
  std::vector<std::uint8_t> got;
  while (KeyWaiting()) got.push_back(ReadKey());
  ASSERT_EQ(got.size(), static_cast<std::size_t>(KeyBufferSize));
  EXPECT_EQ(got.front(), 'A');
  // The last byte kept is the last that fitted: the newest keys are lost, and the oldest are not
  // overwritten.
  EXPECT_EQ(got.back(), 'A' + KeyBufferSize - 1);
}

TEST_F(KeyboardTest, BufferWrapsAroundAndKeepsOrder) {
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 10; ++i) PushKey(static_cast<std::uint8_t>('a' + i));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ReadKey(), 'a' + i) << round;
  }
  EXPECT_FALSE(KeyWaiting());
}

TEST_F(KeyboardTest, ReadKeyPollsTheHostUntilAKeyArrives) {
  KeyOnNthPoll host(5);
  SetHost(&host);
  EXPECT_EQ(ReadKey(), 'k');
  EXPECT_EQ(host.polls, 5);
  // Polls that found nothing let the next one block; the first does not.
  EXPECT_FALSE(host.idle_flags.front());
  EXPECT_TRUE(host.idle_flags.back());
}

TEST_F(KeyboardTest, KeyWaitingPumpsTheHost) {
  KeyOnNthPoll host(1);
  SetHost(&host);
  EXPECT_TRUE(KeyWaiting());
  EXPECT_EQ(host.polls, 1);
}

TEST_F(KeyboardTest, WithoutAHostReadKeyDoesNotHang) {
  EXPECT_FALSE(KeyWaiting());
  // With no host, nothing could ever push a key, so ReadKey gives 0 instead of waiting.
  EXPECT_EQ(ReadKey(), 0);
}

TEST_F(KeyboardTest, ClearKeyBufferDropsHalfReadExtendedKeys) {
  PushExtendedKey(ScanOf(Key::Home));
  EXPECT_EQ(ReadKey(), 0);
  ClearKeyBuffer();
  EXPECT_FALSE(KeyWaiting());
}

struct TextCase {
  const char* utf8;
  std::vector<std::uint8_t> codes;
  std::vector<std::string> characters;  // what each key carries: its character, "" for a later key of one
};

const TextCase kTexts[] = {
    {"a", {97}, {"a"}},
    {"Zz !~|", {90, 122, 32, 33, 126, 124}, {"Z", "z", " ", "!", "~", "|"}},
    // e acute: the font has no such glyph, so the closest letter
    {"\xC3\xA9", {101}, {"\xC3\xA9"}},
    // sharp s (two letters) and o slash
    {"\xC3\x9F\xC3\xB8", {115, 115, 111}, {"\xC3\x9F", "", "\xC3\xB8"}},
    // a euro sign and a Cyrillic letter have no ASCII: a key no field takes
    {"a\xE2\x82\xAC"
     "b\xD0\x93",
     {97, KeyBeyondFont, 98, KeyBeyondFont},
     {"a", "\xE2\x82\xAC", "b", "\xD0\x93"}},
    {"\x7F\xFF", {}, {}},  // a control character and a malformed byte
};

TEST_F(KeyboardTest, TypedTextIsOneKeyPerShownLetterCarryingItsCharacter) {
  for (const TextCase& c : kTexts) {
    SCOPED_TRACE(c.utf8);
    ResetMachine();
    PushTypedText(c.utf8);
    std::vector<std::uint8_t> codes;
    std::vector<std::string> characters;
    while (KeysInBuffer() > 0) {
      codes.push_back(ReadKey());
      characters.push_back(TypedCharacterOfLastKey().value_or("(a key)"));
    }
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(characters, c.characters);
  }
  // A key pushed as a key carries no character.
  PushKey('k');
  EXPECT_EQ(ReadKey(), 'k');
  EXPECT_FALSE(TypedCharacterOfLastKey());
}

}  // namespace
}  // namespace vlm::platform
