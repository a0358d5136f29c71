#include "app/file_uri.h"

#include <cctype>

namespace vlm {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::string> PathOfFileUri(const std::string& uri) {
  constexpr std::size_t SchemeLength = 7;  // "file://"
  if (uri.size() <= SchemeLength) return std::nullopt;
  for (std::size_t i = 0; i < SchemeLength; ++i)
    if (std::tolower(static_cast<unsigned char>(uri[i])) != "file://"[i]) return std::nullopt;
  const std::size_t path_at = uri.find('/', SchemeLength);
  if (path_at == std::string::npos) return std::nullopt;
  const std::string host = uri.substr(SchemeLength, path_at - SchemeLength);
  if (!host.empty() && host != "localhost") return std::nullopt;
  std::string path;
  for (std::size_t i = path_at; i < uri.size(); ++i) {
    // %20 becomes 2 * 16 + 0 = 32, a blank. A % without two hex digits after it stays as written,
    // so a stray one does not fail the URI.
    if (uri[i] == '%' && i + 2 < uri.size() && HexValue(uri[i + 1]) >= 0 && HexValue(uri[i + 2]) >= 0) {
      path += static_cast<char>(HexValue(uri[i + 1]) * 16 + HexValue(uri[i + 2]));
      i += 2;
    } else {
      path += uri[i];
    }
  }
  // A drive's letter: /C:/... is C:/...
  if (path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[1])) && path[2] == ':') path.erase(0, 1);
  return path;
}

}  // namespace vlm
