// Random edits of a text, for the fuzz tests of the readers of text (the text
// season and the settings file): characters changed, cut out, put in, or the
// text cut short, from an alphabet that reaches TOML's and JSON's syntax, the
// bytes beyond ASCII and the characters toml++ cannot take.
#pragma once

#include <random>
#include <span>
#include <string>

namespace vlm::test {

inline std::string Mutated(std::string text, std::mt19937& random) {
  static const std::string alphabet =
      "{}[]=\",.:\n #\\'-+_0123456789aeftrux\x01\xff\xc3\xa9\xc2\xa1\xc2\xa5\xc2\xb3\xe3\x80\xb9";
  const int edits = 1 + static_cast<int>(random() % 4);
  for (int e = 0; e < edits && !text.empty(); ++e) {
    const std::size_t at = random() % text.size();
    switch (random() % 4) {
      case 0:
        text[at] = alphabet[random() % alphabet.size()];
        break;
      case 1:
        text.erase(at, 1 + random() % 8);
        break;
      case 2:
        text.insert(at, 1, alphabet[random() % alphabet.size()]);
        break;
      default:
        text.resize(at);  // cut short
        break;
    }
  }
  return text;
}

// Up to `most` pieces in a row, one in three of them a random byte instead.
inline std::string RandomText(std::span<const std::string> pieces, int most, std::mt19937& random) {
  std::string text;
  const int length = static_cast<int>(random() % static_cast<unsigned>(most));
  for (int k = 0; k < length; ++k) {
    if (random() % 3 == 0) {
      text += static_cast<char>(random() % 256);
    } else {
      text += pieces[random() % pieces.size()];
    }
  }
  return text;
}

}  // namespace vlm::test
