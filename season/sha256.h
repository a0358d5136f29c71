// SHA-256 (FIPS 180-4) of bytes given in pieces, as a hex text of 64 digits:
// what the program records of each file it keeps or writes into a game, so
// that a damaged copy or a file changed behind its back is recognised.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace vlm {

class Sha256 {
 public:
  Sha256();
  void Add(std::span<const std::uint8_t> bytes);
  // The digest of everything added, in lower-case hex; the object is then spent.
  std::string HexDigest();

 private:
  void Block(const std::uint8_t* block);
  std::array<std::uint32_t, 8> state_;
  std::array<std::uint8_t, 64> pending_{};
  std::size_t pending_bytes_ = 0;
  std::uint64_t total_bytes_ = 0;
};

// Whether the processor's SHA instructions do the rounds (where it has them);
// the tests compare both ways.
bool ShaInstructionsInUse();
void UseShaInstructions(bool allowed);

std::string Sha256Hex(std::span<const std::uint8_t> bytes);
// The digest of a whole existing file, read in pieces (IoFailure when it cannot be read).
std::string Sha256OfFile(const std::string& path);

}  // namespace vlm
