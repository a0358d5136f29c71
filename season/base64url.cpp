/*
 * Turns bytes into unpadded base64url text and back through a small bit buffer, of which only the
 * low `count` bits still matter; older bits run off the top of the 32-bit word.
 */
#include "season/base64url.h"

namespace vlm {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The value of a character of the alphabet, -1 for any other.
int ValueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '-') return 62;
  if (c == '_') return 63;
  return -1;
}

}  // namespace

std::size_t FirstNonBase64Url(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (ValueOf(text[i]) < 0) return i;
  return std::string_view::npos;
}

std::string EncodeBase64Url(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve((bytes.size() * 4 + 2) / 3);
  std::uint32_t bits = 0;
  int count = 0;
  for (const std::uint8_t byte : bytes) {
    bits = (bits << 8) | byte;
    count += 8;
    while (count >= 6) {
      count -= 6;
      text += Alphabet[(bits >> count) & 63];
    }
  }
  // One or two last bytes leave 2 or 4 bits, which move to the top of a final character: 0xFF
  // gives 63 and then 3 << 4 = 48, so "_w".
  if (count > 0) text += Alphabet[(bits << (6 - count)) & 63];
  return text;
}

Base64UrlDecoding DecodeBase64Url(std::string_view text) {
  Base64UrlDecoding result;
  // Tested before the characters, so a text of five characters with a bad one among them reports
  // Length, and position stays 0.
  if (text.size() % 4 == 1) {
    result.fault = Base64UrlFault::Length;
    return result;
  }
  result.bytes.reserve(text.size() * 3 / 4);
  std::uint32_t bits = 0;
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int value = ValueOf(text[i]);
    if (value < 0) {
      result.fault = Base64UrlFault::Character;
      result.position = i;
      result.bytes.clear();
      return result;
    }
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      result.bytes.push_back(static_cast<std::uint8_t>(bits >> count));
    }
  }
  // "_x" ends in the value 49, whose low four bits are 1, so it is refused and only "_w" reads as
  // 0xFF.
  if ((bits & ((1u << count) - 1)) != 0) {
    result.fault = Base64UrlFault::UnusedBits;
    result.bytes.clear();
  }
  return result;
}

}  // namespace vlm
