// SHA-256 against the standard's own examples, and the same digest whatever
// the pieces the bytes come in (across the 64-byte blocks and the padding).
#include "season/sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vlm {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(Sha256, GivesTheKnownDigests) {
  const struct {
    std::string text;
    const char* digest;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  // The processor's SHA instructions where it has them, and the plain rounds.
  for (const bool instructions : {true, false}) {
    UseShaInstructions(instructions);
    for (const auto& c : cases) {
      EXPECT_EQ(Sha256Hex(Bytes(c.text)), c.digest) << c.text.size() << " bytes, instructions " << instructions;
    }
  }
  UseShaInstructions(true);
}

TEST(Sha256, PiecesOfAnySizeGiveTheSameDigest) {
  std::vector<std::uint8_t> bytes(1000);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  for (const std::size_t length : {55u, 56u, 63u, 64u, 65u, 119u, 120u, 1000u}) {
    const std::span<const std::uint8_t> all(bytes.data(), length);
    const std::string whole = Sha256Hex(all);
    for (const std::size_t piece : {1u, 3u, 63u, 64u, 100u}) {
      Sha256 hash;
      for (std::size_t at = 0; at < length; at += piece) hash.Add(all.subspan(at, std::min(piece, length - at)));
      EXPECT_EQ(hash.HexDigest(), whole) << length << " bytes in pieces of " << piece;
    }
  }
}

}  // namespace
}  // namespace vlm
