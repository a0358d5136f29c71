// Base64 in the URL-safe alphabet (A-Z a-z 0-9 - _), without padding, as the
// season code uses it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vlm {

// The place of the first character outside the alphabet, npos when none is.
std::size_t FirstNonBase64Url(std::string_view text);

std::string EncodeBase64Url(std::span<const std::uint8_t> bytes);

// What a text that is not base64url without padding is.
enum class Base64UrlFault { None, Character, Length, UnusedBits };
struct Base64UrlDecoding {
  std::vector<std::uint8_t> bytes;
  Base64UrlFault fault = Base64UrlFault::None;
  std::size_t position = 0;  // of the first character outside the alphabet
};
// Refuses a character outside the alphabet, a length that no byte count gives
// (4n + 1) and a last character whose bits beyond the bytes are not zero, so
// that every text has at most one reading.
Base64UrlDecoding DecodeBase64Url(std::string_view text);

}  // namespace vlm
