/*
 * Builds season links, tells whether a text is written as one, and cuts a given link down to its
 * bare code for DecodeSeasonCode. ReadSeasonLink tests in a fixed order: length, surrounding white
 * space, the program's own scheme, a web address, and last a code alone if the caller allows it.
 * Refusals come back in the same SeasonCodeReading as a decoded season. Nothing is kept between
 * calls.
 */
#include "season/season_link.h"

#include "platform/os/os_paths.h"
#include "season/paths.h"
#include "season/season_name.h"

namespace vlm {

namespace {

// Only `text` is folded to lower case, so `start` must be given in lower case: a capital in it
// would never match.
bool StartsInAnyCase(std::string_view text, std::string_view start) {
  if (text.size() < start.size()) return false;
  for (std::size_t i = 0; i < start.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != start[i]) return false;
  }
  return true;
}

std::string_view Trimmed(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

std::string WithThousands(std::size_t n) {
  std::string digits = std::to_string(n);
  // Works from the right, so a comma put in never shifts the places still to come: 1234567 becomes
  // 1234,567, then 1,234,567.
  for (std::size_t i = digits.size(); i > 3; i -= 3) digits.insert(i - 3, ",");
  return digits;
}

}  // namespace

std::string SeasonLink(std::string_view code, std::string_view page) {
  if (page.empty()) return std::string(SeasonLinkScheme) + std::string(code);
  // Without a '#', find gives npos and substr keeps the whole page.
  return std::string(page.substr(0, page.find('#'))) + "#" + std::string(code);
}

bool IsWebPage(std::string_view text) { return StartsInAnyCase(text, "http://") || StartsInAnyCase(text, "https://"); }

bool IsWrittenAsLink(std::string_view argument) {
  return StartsInAnyCase(argument, SeasonLinkScheme) || IsWebPage(argument);
}

std::string CodeNameOf(const std::string& season) {
  if (season == "-" || IsBuiltInSeasonName(season) || IsWrittenAsLink(season)) return {};
  std::string name = season.substr(platform::os::FolderPartLength(season));
  for (const std::string_view extension : {".vlm", ".toml", ".json"}) {
    // At most one extension comes off: "a.toml.vlm" becomes "a.toml". A name that is nothing but
    // an extension keeps it, as the name would otherwise be empty.
    if (name.size() > extension.size() && EndsWithInAnyCase(name, extension)) {
      name.resize(name.size() - extension.size());
      break;
    }
  }
  return name;
}

SeasonCodeReading ReadSeasonLink(std::string_view given, bool bare_code) {
  // Measured before trimming, so white space around the link counts towards the limit.
  if (given.size() > MaxSeasonLinkLength)
    return RefusedCode(SeasonCodeFault::TooLong, "the link is " + WithThousands(given.size()) +
                                                     " characters long, too long for a season link (" + "at most " +
                                                     WithThousands(MaxSeasonLinkLength) + ")");
  std::string_view text = Trimmed(given);
  if (StartsInAnyCase(text, SeasonLinkScheme)) {
    text.remove_prefix(SeasonLinkScheme.size());
    // As some systems hand a link on: velmarind://CODE, or CODE/.
    if (text.starts_with("//")) text.remove_prefix(2);
    if (text.ends_with('/')) text.remove_suffix(1);
    if (text.empty()) return RefusedCode(SeasonCodeFault::NotACode, "the link velmarind: holds no season code");
    return DecodeSeasonCode(text);
  }
  if (IsWebPage(text)) {
    const std::size_t hash = text.find('#');
    // The second test catches a '#' that ends the text, with an empty fragment behind it.
    if (hash == std::string_view::npos || hash + 1 == text.size())
      return RefusedCode(SeasonCodeFault::NotACode,
                         "the link has no #CODE after the page's address: it holds no season");
    SeasonCodeReading reading = DecodeSeasonCode(text.substr(hash + 1));
    // "the link's fragment is no season code: ..." where the code alone would be "no season code: ...".
    if (reading.fault == SeasonCodeFault::NotACode) reading.error = "the link's fragment is " + reading.error;
    return reading;
  }
  if (bare_code && !text.empty()) return DecodeSeasonCode(text);
  return RefusedCode(SeasonCodeFault::NotACode,
                     "no season link: a link starts with velmarind: or is a page's address with #CODE");
}

}  // namespace vlm
