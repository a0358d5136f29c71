// A season image to its text form and back. Every byte of the 2,920 is either
// shown by a field or kept in a record's `extra`, so the way back gives the
// identical bytes.
//
// Season-file offsets used here:
//   team t (1..18)     146(t-1):  0 name(13) 13 engine(13) 26 car(16) 42 suit(16)
//                                 58 horsepower(int16 LE) 60 first car 61 second car
//   driver d (1..36)   146(r-1) + 62 + 42((d-1) mod 2), r = (d+1) div 2:
//                                 0 name(24) 24 helmet(16) 40 rating A 41 rating B
//   records 19 and 20  2628..2919: 2686 players' horsepower, 2688 driving-aid bits
//                                 0..5, 2832 computer cars' grip, 2902 custom colours
//                                 195..199 (red, green, blue each)
#include "season/text_form.h"

#include <algorithm>
#include <cstdio>

#include "season/text_tree.h"
#include "tables/little_endian.h"

namespace vlm::text {

namespace {

constexpr std::size_t OptionsAt = SeasonRecordBytes * RealTeams;  // 2628
constexpr std::size_t PlayersHorsepowerAt = 2686;
constexpr std::size_t AidBitsAt = 2688;
constexpr std::size_t GripAt = 2832;
constexpr std::size_t CustomColoursAt = 2902;
constexpr std::uint8_t AidMask = 0x3F;
constexpr int Aids = 6;

std::size_t TeamAt(int team) { return SeasonRecordBytes * static_cast<std::size_t>(team - 1); }
std::size_t DriverAt(int driver) {
  const int record = (driver + 1) / 2;
  return SeasonRecordBytes * static_cast<std::size_t>(record - 1) + TeamEntryBytes +
         DriverEntryBytes * static_cast<std::size_t>((driver - 1) % 2);
}

// The signed 16-bit words (horsepower, the options) through the one word reader and writer.
std::int64_t Le16(const SeasonImage& image, std::size_t at) { return static_cast<std::int16_t>(LoadLe16(&image[at])); }
void PutLe16(SeasonImage& image, std::size_t at, std::int64_t value) {
  StoreLe16(static_cast<std::uint16_t>(value), &image[at]);
}

bool Printable(std::uint8_t c) { return c >= 0x20 && c < 0x7F; }

// The name up to its zero (or the field's end), '?' for what is not printable ASCII.
std::string ReadableName(const SeasonImage& image, std::size_t at, std::size_t length) {
  std::string name;
  for (std::size_t k = 0; k < length && image[at + k] != 0; ++k)
    name += Printable(image[at + k]) ? char(image[at + k]) : '?';
  return name;
}

// The bytes a name puts into its field, and which of them `extra` may set:
// the '?' places and the bytes after the zero that ends it.
void PutName(SeasonImage& image, std::vector<bool>& free, std::size_t at, std::size_t length, const std::string& name) {
  for (std::size_t k = 0; k < length; ++k) {
    image[at + k] = k < name.size() ? static_cast<std::uint8_t>(name[k]) : 0;
    free[at + k] = k < name.size() ? name[k] == '?' : k > name.size();
  }
}

// "OFFSET:HEX" runs of the bytes at which `image` differs from `shown`.
std::string ExtraRuns(const SeasonImage& image, const SeasonImage& shown, std::size_t from, std::size_t to) {
  std::string runs;
  for (std::size_t at = from; at < to;) {
    if (image[at] == shown[at]) {
      ++at;
      continue;
    }
    if (!runs.empty()) runs += ' ';
    runs += std::to_string(at) + ':';
    for (; at < to && image[at] != shown[at]; ++at) {
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02x", image[at]);
      runs += hex;
    }
  }
  return runs;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Puts the runs of `extra` into the image where `free` allows (the aid byte:
// its unused bits only). Empty text, or what is wrong.
std::string ApplyExtra(const std::string& extra, SeasonImage& image, const std::vector<bool>& free, std::size_t from,
                       std::size_t to) {
  std::size_t i = 0;
  while (i < extra.size()) {
    if (extra[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t end = std::min(extra.find(' ', i), extra.size());
    const std::string run = extra.substr(i, end - i);
    i = end;
    const std::size_t colon = run.find(':');
    const std::string bad = "extra: " + Quoted(run) + " is not OFFSET:HEX";
    if (colon == 0 || colon == std::string::npos || colon > 5 || (run.size() - colon - 1) % 2 != 0 ||
        run.size() == colon + 1)
      return bad;
    std::size_t at = 0;
    for (std::size_t k = 0; k < colon; ++k) {
      if (run[k] < '0' || run[k] > '9') return bad;
      at = at * 10 + static_cast<std::size_t>(run[k] - '0');
    }
    for (std::size_t k = colon + 1; k < run.size(); k += 2, ++at) {
      const int high = HexDigit(run[k]), low = HexDigit(run[k + 1]);
      if (high < 0 || low < 0) return bad;
      const auto byte = static_cast<std::uint8_t>(high * 16 + low);
      if (at < from || at >= to)
        return "extra: byte " + std::to_string(at) + " lies outside this record (" + std::to_string(from) + ".." +
               std::to_string(to - 1) + ")";
      if (at == AidBitsAt && free[at]) {
        if ((byte & AidMask) != 0) return "extra: byte 2688 may hold only the unused bits 6 and 7 (c0)";
        image[at] = static_cast<std::uint8_t>(image[at] | byte);
        continue;
      }
      if (!free[at])
        return "extra: byte " + std::to_string(at) + " belongs to a field shown here (a name's letter or its end)";
      image[at] = byte;
    }
  }
  return {};
}

std::int64_t IntegerOf(const TextRecord& r, std::size_t field) { return std::get<std::int64_t>(r.values[field]); }
const std::string& TextOf(const TextRecord& r, std::size_t field) { return std::get<std::string>(r.values[field]); }

}  // namespace

TextSeason TextFromImage(const SeasonImage& image) {
  TextSeason season;
  SeasonImage shown{};  // what the fields alone would give
  std::vector<bool> free(SeasonImageBytes, false);

  TextRecord options{RecordKind::Options, 0, {}, {}};
  options.values.emplace_back(Le16(image, PlayersHorsepowerAt));
  options.values.emplace_back(Le16(image, GripAt));
  for (int j = 0; j < Aids; ++j) options.values.emplace_back(((image[AidBitsAt] >> j) & 1) != 0);
  // Everything of records 19 and 20 but the options and the custom colours;
  // of the aid byte, its unused bits.
  SeasonImage rest = image;
  for (std::size_t at : {PlayersHorsepowerAt, PlayersHorsepowerAt + 1, GripAt, GripAt + 1}) rest[at] = 0;
  std::fill_n(rest.begin() + CustomColoursAt, 15, 0);
  rest[AidBitsAt] = static_cast<std::uint8_t>(image[AidBitsAt] & ~AidMask);
  options.values.emplace_back(ExtraRuns(rest, shown, OptionsAt, SeasonImageBytes));
  season.push_back(std::move(options));

  TextRecord custom{RecordKind::CustomColours, 0, {}, {}};
  for (std::size_t k = 0; k < 15; ++k) custom.values.emplace_back(std::int64_t{image[CustomColoursAt + k]});
  season.push_back(std::move(custom));

  for (int t = 1; t <= RealTeams; ++t) {
    const std::size_t at = TeamAt(t);
    TextRecord team{RecordKind::Team, t, {}, {}};
    const std::string name = ReadableName(image, at, 13), engine = ReadableName(image, at + 13, 13);
    PutName(shown, free, at, 13, name);
    PutName(shown, free, at + 13, 13, engine);
    std::copy(image.begin() + static_cast<std::ptrdiff_t>(at + 26),
              image.begin() + static_cast<std::ptrdiff_t>(at + 62),
              shown.begin() + static_cast<std::ptrdiff_t>(at + 26));
    team.values = {name,
                   engine,
                   Le16(image, at + 58),
                   std::int64_t{image[at + 60]},
                   std::int64_t{image[at + 61]},
                   ExtraRuns(image, shown, at, at + TeamEntryBytes)};
    for (std::size_t s = 0; s < 32; ++s) team.values.emplace_back(std::int64_t{image[at + 26 + s]});
    season.push_back(std::move(team));
  }
  for (int d = 1; d <= 2 * RealTeams; ++d) {
    const std::size_t at = DriverAt(d);
    TextRecord driver{RecordKind::Driver, d, {}, {}};
    const std::string name = ReadableName(image, at, 24);
    PutName(shown, free, at, 24, name);
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(at + 24), 18,
                shown.begin() + static_cast<std::ptrdiff_t>(at + 24));
    driver.values = {name, std::int64_t{image[at + 40]}, std::int64_t{image[at + 41]},
                     ExtraRuns(image, shown, at, at + DriverEntryBytes)};
    for (std::size_t s = 0; s < 16; ++s) driver.values.emplace_back(std::int64_t{image[at + 24 + s]});
    season.push_back(std::move(driver));
  }
  return season;
}

std::string ImageFromText(const TextSeason& text, SeasonImage& image, std::size_t& bad_record, std::size_t& bad_field) {
  image.fill(0);
  std::vector<bool> free(SeasonImageBytes, false);
  // The options' extra may set any byte of records 19 and 20 that no option
  // or custom colour holds, and the unused bits of the aid byte.
  std::fill(free.begin() + OptionsAt, free.end(), true);
  for (std::size_t at : {PlayersHorsepowerAt, PlayersHorsepowerAt + 1, GripAt, GripAt + 1}) free[at] = false;
  std::fill_n(free.begin() + CustomColoursAt, 15, false);
  for (std::size_t r = 0; r < text.size(); ++r) {
    const TextRecord& record = text[r];
    std::string error;
    std::size_t extra_field = 0;
    switch (record.kind) {
      case RecordKind::Options: {
        PutLe16(image, PlayersHorsepowerAt, IntegerOf(record, 0));
        PutLe16(image, GripAt, IntegerOf(record, 1));
        std::uint8_t bits = 0;
        for (int j = 0; j < Aids; ++j)
          if (std::get<bool>(record.values[static_cast<std::size_t>(2 + j)]))
            bits = static_cast<std::uint8_t>(bits | (1 << j));
        image[AidBitsAt] = bits;
        break;
      }
      case RecordKind::CustomColours:
        for (std::size_t k = 0; k < 15; ++k)
          image[CustomColoursAt + k] = static_cast<std::uint8_t>(IntegerOf(record, k));
        break;
      case RecordKind::Team: {
        const std::size_t at = TeamAt(record.number);
        PutName(image, free, at, 13, TextOf(record, 0));
        PutName(image, free, at + 13, 13, TextOf(record, 1));
        PutLe16(image, at + 58, IntegerOf(record, 2));
        image[at + 60] = static_cast<std::uint8_t>(IntegerOf(record, 3));
        image[at + 61] = static_cast<std::uint8_t>(IntegerOf(record, 4));
        for (std::size_t s = 0; s < 32; ++s) image[at + 26 + s] = static_cast<std::uint8_t>(IntegerOf(record, 6 + s));
        extra_field = 5;
        error = ApplyExtra(TextOf(record, 5), image, free, at, at + TeamEntryBytes);
        break;
      }
      case RecordKind::Driver: {
        const std::size_t at = DriverAt(record.number);
        PutName(image, free, at, 24, TextOf(record, 0));
        image[at + 40] = static_cast<std::uint8_t>(IntegerOf(record, 1));
        image[at + 41] = static_cast<std::uint8_t>(IntegerOf(record, 2));
        for (std::size_t s = 0; s < 16; ++s) image[at + 24 + s] = static_cast<std::uint8_t>(IntegerOf(record, 4 + s));
        extra_field = 3;
        error = ApplyExtra(TextOf(record, 3), image, free, at, at + DriverEntryBytes);
        break;
      }
    }
    if (error.empty()) continue;
    bad_record = r;
    bad_field = extra_field;
    return error;
  }
  // The options' extra last: the aid bits are in place by then.
  for (std::size_t r = 0; r < text.size(); ++r) {
    if (text[r].kind != RecordKind::Options) continue;
    std::string error = ApplyExtra(TextOf(text[r], 8), image, free, OptionsAt, SeasonImageBytes);
    if (error.empty()) continue;
    bad_record = r;
    bad_field = 8;
    return error;
  }
  return {};
}

}  // namespace vlm::text
