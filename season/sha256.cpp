/*
 * Hashes bytes that arrive in pieces of any size. Add hands full 64-byte blocks to Block and keeps
 * the remainder in pending_ for the next call; HexDigest sends the padding through the same Add
 * and then writes out state_. Block does its rounds with the processor's SHA instructions or in
 * plain code. Both ways find and leave state_ in the same order, so the way may even change
 * between two blocks of one hash.
 */
#include "season/sha256.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#define VELMARIN_SHA_INSTRUCTIONS 1
#endif

#include "platform/dos/files.h"

namespace vlm {

namespace {

constexpr std::array<std::uint32_t, 64> RoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// `n` must lie in 1..31, as a shift by 32 is undefined; the calls here use 2 to 25.
constexpr std::uint32_t Rotate(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

#ifdef VELMARIN_SHA_INSTRUCTIONS
// The processor's SHA extensions (and SSE4.1), where it has them: several
// times the speed of the plain rounds, which matters for a game of many MB.
bool ProcessorHasSha() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  // BlockBySha is compiled for both SSE4.1 and SHA, so both must be there: without either, its
  // instructions would stop the program. Leaf 7 has the SHA bit, 29 of EBX.
  if (!__get_cpuid(1, &a, &b, &c, &d) || (c & bit_SSE4_1) == 0) return false;
  if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
  return (b & (1u << 29)) != 0;
}

// The 64 rounds of one block with the SHA instructions; the state as the
// plain rounds keep it (a..h).
__attribute__((target("sha,sse4.1"))) void BlockBySha(std::array<std::uint32_t, 8>& state, const std::uint8_t* block) {
  // SHA-256 reads its message words big-endian; this mask reverses the bytes within each 32-bit
  // word.
  const __m128i byte_order = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
  __m128i tmp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[0]));
  __m128i state1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&state[4]));
  // The round instructions want the state as ABEF and CDGH, not as a..d and e..h, so it is
  // regrouped here and put back after the last round.
  tmp = _mm_shuffle_epi32(tmp, 0xB1);                // CDAB
  state1 = _mm_shuffle_epi32(state1, 0x1B);          // EFGH
  __m128i state0 = _mm_alignr_epi8(tmp, state1, 8);  // ABEF
  state1 = _mm_blend_epi16(state1, tmp, 0xF0);       // CDGH
  const __m128i abef = state0, cdgh = state1;
  __m128i w[4];
  for (int group = 0; group < 16; ++group) {
    __m128i& words = w[group & 3];
    if (group < 4) {
      words = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * group)), byte_order);
    } else {
      // w[g] from w[g-4], w[g-3], w[g-2] and w[g-1] (the ring holds the last four).
      __m128i next = _mm_sha256msg1_epu32(w[group & 3], w[(group + 1) & 3]);
      // Adds the words seven places back, which straddle two groups: for w[16..19] in group 4
      // these are w[9..12], three from group 2 and one from group 3.
      next = _mm_add_epi32(next, _mm_alignr_epi8(w[(group + 3) & 3], w[(group + 2) & 3], 4));
      // Overwrites the oldest group, which no later group needs, so four slots are enough.
      words = _mm_sha256msg2_epu32(next, w[(group + 3) & 3]);
    }
    __m128i message = _mm_add_epi32(
        words, _mm_loadu_si128(reinterpret_cast<const __m128i*>(&RoundConstants[static_cast<std::size_t>(4 * group)])));
    // Each instruction does two rounds with the lower two words of `message` and gives the new
    // ABEF, while the old ABEF becomes the new CDGH. So the two variables swap roles, and swap
    // back with the second instruction; the shuffle between brings down the upper two words.
    state1 = _mm_sha256rnds2_epu32(state1, state0, message);
    message = _mm_shuffle_epi32(message, 0x0E);
    state0 = _mm_sha256rnds2_epu32(state0, state1, message);
  }
  state0 = _mm_add_epi32(state0, abef);
  state1 = _mm_add_epi32(state1, cdgh);
  tmp = _mm_shuffle_epi32(state0, 0x1B);        // FEBA
  state1 = _mm_shuffle_epi32(state1, 0xB1);     // DCHG
  state0 = _mm_blend_epi16(tmp, state1, 0xF0);  // DCBA
  state1 = _mm_alignr_epi8(state1, tmp, 8);     // HGFE
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[0]), state0);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&state[4]), state1);
}
#endif

bool& ShaInstructionsAllowed() {
  static bool allowed = true;
  return allowed;
}

}  // namespace

void UseShaInstructions(bool allowed) { ShaInstructionsAllowed() = allowed; }

bool ShaInstructionsInUse() {
#ifdef VELMARIN_SHA_INSTRUCTIONS
  // The processor is asked once, the switch at each call, so UseShaInstructions takes effect from
  // the next block on.
  static const bool has = ProcessorHasSha();
  return has && ShaInstructionsAllowed();
#else
  return false;
#endif
}

Sha256::Sha256()
    : state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

void Sha256::Block(const std::uint8_t* block) {
#ifdef VELMARIN_SHA_INSTRUCTIONS
  if (ShaInstructionsInUse()) return BlockBySha(state_, block);
#endif
  std::array<std::uint32_t, 64> w{};
  for (std::size_t i = 0; i < 16; ++i) {
    // Big-endian whatever the machine's own order: the bytes 61 62 63 80 give 0x61626380.
    w[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
           std::uint32_t{block[4 * i + 2]} << 8 | std::uint32_t{block[4 * i + 3]};
  }
  for (std::size_t i = 16; i < 64; ++i) {
    const std::uint32_t s0 = Rotate(w[i - 15], 7) ^ Rotate(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const std::uint32_t s1 = Rotate(w[i - 2], 17) ^ Rotate(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  auto [a, b, c, d, e, f, g, h] = state_;
  for (std::size_t i = 0; i < 64; ++i) {
    const std::uint32_t s1 = Rotate(e, 6) ^ Rotate(e, 11) ^ Rotate(e, 25);
    const std::uint32_t choice = (e & f) ^ (~e & g);
    const std::uint32_t t1 = h + s1 + choice + RoundConstants[i] + w[i];
    const std::uint32_t s0 = Rotate(a, 2) ^ Rotate(a, 13) ^ Rotate(a, 22);
    const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
    const std::uint32_t t2 = s0 + majority;
    // The order matters: each variable is handed on before it is overwritten, and t1 and t2 were
    // taken from the old values. Sums wrap at 32 bits, as the algorithm wants.
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  const std::array<std::uint32_t, 8> add = {a, b, c, d, e, f, g, h};
  for (std::size_t i = 0; i < 8; ++i) state_[i] += add[i];
}

void Sha256::Add(std::span<const std::uint8_t> bytes) {
  // Counts the padding too when HexDigest adds it, which is why the length is taken there
  // beforehand.
  total_bytes_ += bytes.size();
  std::size_t at = 0;
  if (pending_bytes_ > 0) {
    const std::size_t take = std::min(bytes.size(), pending_.size() - pending_bytes_);
    std::memcpy(pending_.data() + pending_bytes_, bytes.data(), take);
    pending_bytes_ += take;
    at = take;
    // The block is still not full, and all of `bytes` has been taken.
    if (pending_bytes_ < pending_.size()) return;
    Block(pending_.data());
    pending_bytes_ = 0;
  }
  // Whole blocks are hashed straight from the caller's memory; only a remainder below 64 bytes is
  // copied, so pending_bytes_ stays under 64 between calls.
  for (; bytes.size() - at >= 64; at += 64) Block(bytes.data() + at);
  if (at < bytes.size()) {
    std::memcpy(pending_.data(), bytes.data() + at, bytes.size() - at);
    pending_bytes_ = bytes.size() - at;
  }
}

std::string Sha256::HexDigest() {
  // The padding: a 1 bit, zeros up to 56 bytes of a block, the length in bits.
  const std::uint64_t bits = total_bytes_ * 8;
  std::array<std::uint8_t, 72> tail{};
  tail[0] = 0x80;
  // Counts the 0x80 byte as well. With 3 bytes pending it is 53, and 3 + 53 + 8 fills one block.
  // From 56 pending on, the length no longer fits, so the padding runs into a second block: 56
  // gives 64, and with the length the full 72 bytes of `tail`.
  const std::size_t zeros = (pending_bytes_ < 56 ? 56 : 120) - pending_bytes_;
  for (int i = 0; i < 8; ++i)
    tail[zeros + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(bits >> (56 - 8 * i));
  // The padding ends exactly on a block, so nothing stays pending and state_ is final.
  Add(std::span<const std::uint8_t>(tail.data(), zeros + 8));
  static constexpr char Digits[] = "0123456789abcdef";
  std::string hex;
  for (const std::uint32_t word : state_) {
    // Takes the highest four bits first and keeps leading zeros, so each word gives eight digits.
    for (int shift = 28; shift >= 0; shift -= 4) hex += Digits[(word >> shift) & 15];
  }
  return hex;
}

std::string Sha256Hex(std::span<const std::uint8_t> bytes) {
  Sha256 hash;
  hash.Add(bytes);
  return hash.HexDigest();
}

std::string Sha256OfFile(const std::string& path) {
  Sha256 hash;
  // Where the pieces are cut does not change the digest, as Add joins them into blocks.
  platform::ReadInPieces(path, [&](std::span<const std::uint8_t> piece) { hash.Add(piece); });
  return hash.HexDigest();
}

}  // namespace vlm
