// Season code, character by character (docs/season-code.md):
//   0         version letter 'A'
//   1..2      the code's length in characters modulo 4,096, as two base64url
//             digits, high first: a code cut short is told from a changed one
//   3..       base64url, no padding, of D followed by C:
//     D       raw deflate of S
//     C       CRC-32 of the 2,920 season bytes, the name's bytes and D, 4 bytes low
//             first (D too, so that no bit of the code goes unchecked: deflate
//             leaves some bits unread)
//   S         0     name length N, 0..64
//             1..N  the name (UTF-8, no control characters)
//             then, to the end, changes in increasing order of offset:
//               LEB128 gap (bytes kept from the built-in season since the last change)
//               LEB128 length - 1
//               length bytes, the season's own
#include "season/season_code.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "season/base64url.h"
#include "season/raw_deflate.h"

namespace vlm {

namespace {

// Far above what any code of a season holds (one change a byte: some 8,800
// bytes), so that a hostile stream is refused before it grows.
constexpr std::size_t MaxStreamBytes = 16384;
constexpr std::size_t ChecksumBytes = 4;
constexpr std::size_t HeadLength = 3;  // the version letter and the two length digits
constexpr std::size_t LengthModulus = 4096;

using Bytes = std::vector<std::uint8_t>;

struct Run {
  std::size_t start, end;  // [start, end)
};

std::vector<Run> ChangedRuns(const SeasonImage& image, const SeasonImage& base) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < image.size(); ++i) {
    if (image[i] == base[i]) continue;
    if (!runs.empty() && runs.back().end == i) {
      runs.back().end = i + 1;
    } else {
      runs.push_back({i, i + 1});
    }
  }
  return runs;
}

void PutLeb128(Bytes& out, std::size_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
    value >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(value));
}

// The stream S with runs closer than `join` bytes joined into one change
// (a change of its own costs two or more bytes).
Bytes ChangeStream(const Bytes& header, const SeasonImage& image, const std::vector<Run>& runs, std::size_t join) {
  Bytes out = header;
  std::size_t position = 0;
  for (std::size_t r = 0; r < runs.size();) {
    const std::size_t start = runs[r].start;
    std::size_t end = runs[r].end;
    for (++r; r < runs.size() && runs[r].start - end < join; ++r) end = runs[r].end;
    PutLeb128(out, start - position);
    PutLeb128(out, end - start - 1);
    out.insert(out.end(), image.begin() + static_cast<std::ptrdiff_t>(start),
               image.begin() + static_cast<std::ptrdiff_t>(end));
    position = end;
  }
  return out;
}

std::uint32_t Checksum(const SeasonImage& image, std::string_view name, std::span<const std::uint8_t> deflated) {
  uLong crc = crc32(0L, image.data(), static_cast<uInt>(image.size()));
  crc = crc32(crc, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size()));
  crc = crc32(crc, deflated.data(), static_cast<uInt>(deflated.size()));
  return static_cast<std::uint32_t>(crc);
}

std::string CleanName(std::string_view name) {
  std::string clean;
  for (const char c : name)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) clean += c;
  if (clean.size() > MaxSeasonCodeNameBytes) {
    std::size_t cut = MaxSeasonCodeNameBytes;
    // Back to the start of a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(clean[cut]) & 0xC0) == 0x80) --cut;
    clean.resize(cut);
  }
  return clean;
}

SeasonCodeReading CutShort() {
  return RefusedCode(SeasonCodeFault::CutShort, "the season code is cut short: copy the whole link");
}
SeasonCodeReading Changed() {
  return RefusedCode(SeasonCodeFault::Changed, "the season code does not check out: a character of it is changed");
}

// Reads a LEB128 value of at most two bytes (every offset and length of a
// season is below 16,384); false at the stream's end or for a longer one.
bool TakeLeb128(const Bytes& in, std::size_t& at, std::size_t& value) {
  value = 0;
  for (int shift = 0; shift < 14; shift += 7) {
    if (at >= in.size()) return false;
    const std::uint8_t byte = in[at++];
    value |= static_cast<std::size_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return true;
  }
  return false;
}

// S applied to the built-in season; false for a stream no encoder makes.
bool ApplyStream(const Bytes& stream, SeasonCodeReading& reading) {
  if (stream.empty() || stream[0] > MaxSeasonCodeNameBytes || stream.size() < 1u + stream[0]) return false;
  reading.name.assign(stream.begin() + 1, stream.begin() + 1 + stream[0]);
  if (CleanName(reading.name) != reading.name) return false;
  reading.image = BuiltInSeasonSaved();
  std::size_t at = 1u + stream[0], position = 0;
  while (at < stream.size()) {
    std::size_t gap = 0, length = 0;
    if (!TakeLeb128(stream, at, gap) || !TakeLeb128(stream, at, length)) return false;
    ++length;
    if (gap > SeasonImageBytes - position || length > SeasonImageBytes - position - gap || length > stream.size() - at)
      return false;
    position += gap;
    std::copy_n(stream.begin() + static_cast<std::ptrdiff_t>(at), length,
                reading.image.begin() + static_cast<std::ptrdiff_t>(position));
    position += length;
    at += length;
  }
  return true;
}

// The characters after the head: D and C, checked.
SeasonCodeReading ReadBody(std::string_view text) {
  SeasonCodeReading reading;
  const Base64UrlDecoding decoded = DecodeBase64Url(text);
  if (decoded.fault != Base64UrlFault::None || decoded.bytes.size() < ChecksumBytes + 2) return reading;
  const std::size_t body = decoded.bytes.size() - ChecksumBytes;
  const auto deflated = std::span(decoded.bytes).first(body);
  const Inflated stream = RawInflate(deflated, MaxStreamBytes);
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < ChecksumBytes; ++i) crc |= static_cast<std::uint32_t>(decoded.bytes[body + i]) << (8 * i);
  reading.ok = stream.end == InflateEnd::Whole && ApplyStream(stream.bytes, reading) &&
               Checksum(reading.image, reading.name, deflated) == crc;
  return reading;
}

}  // namespace

SeasonCodeReading RefusedCode(SeasonCodeFault fault, std::string text) {
  SeasonCodeReading reading;
  reading.fault = fault;
  reading.error = std::move(text);
  return reading;
}

const SeasonImage& BuiltInSeasonSaved() {
  static const SeasonImage image = [] {
    Season built_in;
    LoadBuiltInSeason(built_in);
    PackSeason(built_in);
    return MakeSeasonImage(built_in);
  }();
  return image;
}

std::string EncodeSeasonCode(const SeasonImage& image, std::string_view given_name) {
  const std::string name = CleanName(given_name);
  Bytes header{static_cast<std::uint8_t>(name.size())};
  header.insert(header.end(), name.begin(), name.end());
  const std::vector<Run> runs = ChangedRuns(image, BuiltInSeasonSaved());
  // Which runs are best joined depends on what lies between them and on how
  // the bytes compress: a few ways are tried and the shortest is kept. The
  // last joins every run, so that no code is longer than the season's bytes
  // stored as they are.
  Bytes best;
  for (const std::size_t join : {1u, 2u, 3u, 5u, 8u, 16u, 32u, 4096u}) {
    Bytes deflated = RawDeflate(ChangeStream(header, image, runs, join));
    if (best.empty() || deflated.size() < best.size()) best = std::move(deflated);
  }
  const std::uint32_t crc = Checksum(image, name, best);
  for (int i = 0; i < 4; ++i) best.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
  const std::string body = EncodeBase64Url(best);
  const std::size_t length = (HeadLength + body.size()) % LengthModulus;
  const std::string digits = EncodeBase64Url(std::array<std::uint8_t, 2>{
      static_cast<std::uint8_t>(length >> 4), static_cast<std::uint8_t>((length & 15) << 4)});
  return SeasonCodeVersion + digits.substr(0, 2) + body;
}

SeasonCodeReading DecodeSeasonCode(std::string_view code) {
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (code.empty() || !letter(code[0]))
    return RefusedCode(SeasonCodeFault::NotACode, "no season code: a code starts with a letter");
  const std::size_t stranger = FirstNonBase64Url(code.substr(1));
  if (stranger != std::string_view::npos) {
    const char c = code[stranger + 1];
    const bool printable = static_cast<unsigned char>(c) > 0x20 && c != 0x7F;
    return RefusedCode(SeasonCodeFault::NotACode,
                       "no season code: its character " + std::to_string(stranger + 2) + " (" +
                           (printable ? std::string(1, c) : "code " + std::to_string(static_cast<unsigned char>(c))) +
                           ") is none of A-Z a-z 0-9 - _");
  }
  if (code.size() < HeadLength) return CutShort();
  const Base64UrlDecoding digits = DecodeBase64Url(std::string(code.substr(1, 2)) + "AA");
  const std::size_t said = (static_cast<std::size_t>(digits.bytes[0]) << 4) | (digits.bytes[1] >> 4);
  const std::size_t length = code.size() % LengthModulus;
  // Every format keeps the letter and the length: a code of a later one is
  // told from a word that happens to start with a letter.
  if (code[0] != SeasonCodeVersion) {
    if (length != said)
      return RefusedCode(SeasonCodeFault::NotACode, "no season code: its length is not the one it says");
    return RefusedCode(SeasonCodeFault::NewerVersion,
                       std::string("the season code was made by a newer Velmarind (its format ") + code[0] +
                           "; this one reads format " + SeasonCodeVersion + ")");
  }
  SeasonCodeReading reading = ReadBody(code.substr(HeadLength));
  // A body that checks out under a length it does not have: the length's
  // digits were changed.
  if (reading.ok) return length == said ? reading : Changed();
  // One that fails and is shorter than it says was cut short; any other had a
  // character changed.
  return length < said ? CutShort() : Changed();
}

}  // namespace vlm
