/*
 * Keeps untouched copies of a game and its names files in a folder per game, with a text file that
 * records where each came from, its size and its digest. KeepOriginals copies what has neither a
 * kept file nor a record; CheckOriginals brings older records up to date and then compares the
 * copies with them. Both load the records into a vector, change them there and rewrite the text
 * file only when something changed. Hashes of real paths name the folders and the kept names
 * files, so equal base names from different places stay apart.
 */
#include "season/originals.h"

#include <ctime>
#include <string_view>

#include "platform/dos/file_names.h"
#include "platform/dos/files.h"
#include "platform/dos/places.h"
#include "platform/dos/replacement_file.h"
#include "platform/os/os_paths.h"
#include "platform/os/os_places.h"
#include "season/game_layout.h"
#include "season/names_file.h"
#include "season/sha256.h"

namespace vlm {

namespace {

constexpr const char* KeptGame = "game.exe";
constexpr const char* NamesFolder = "names/";
constexpr const char* SourceFile = "source.txt";

// FNV-1a, 64 bits: the same real path always gives the same name.
std::string PathHash(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise be
    // sign-extended and flip the upper bits too, giving another name for the same path.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  static constexpr char Digits[] = "0123456789abcdef";
  std::string hex(16, '0');
  // Filled from the right, lowest four bits last, so small values keep their leading zeros.
  // CheckOriginals relies on these exactly 16 digits to recognise a hashed name.
  for (int i = 15; i >= 0; --i, hash >>= 4) hex[static_cast<std::size_t>(i)] = Digits[hash & 15];
  return hex;
}

std::string LastPart(const std::string& path) { return path.substr(platform::FolderPrefixOf(path).size()); }

// A part of a file or folder name that any file system takes: letters beyond
// ASCII (the bytes of UTF-8) are kept, so that "Großer Preis" is still told by
// its name; blanks and signs become '_'.
std::string SafeName(const std::string& name) {
  std::string safe;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
    safe += plain ? c : '_';
  }
  // An empty name or one with a leading dot gets "game" in front: ".." becomes "game..", which can
  // no longer mean the parent folder.
  return safe.empty() || safe.front() == '.' ? "game" + safe : safe;
}

bool Kept(const std::string& path) { return platform::RegularFileSize(path).has_value(); }

std::string Now() {
  const std::time_t now = std::time(nullptr);
  char text[32] = "";
  // When gmtime gives no result the text stays empty, and the record is written without a time.
  if (const std::tm* utc = std::gmtime(&now)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", utc);
  return text;
}

// "names/XXXXXXXXXXXXXXXX-NAMES.DAT" for the names file at the real path `real`.
std::string KeptNamesPart(const std::string& real) {
  return NamesFolder + PathHash(real) + "-" + SafeName(LastPart(real));
}

// An empty text passes, so callers test the length as well. Upper-case digits fail, since PathHash
// writes lower-case ones.
bool IsHex(std::string_view text) {
  for (const char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Takes the line apart from its right end, because the source path may itself contain commas or ",
// kept ". The first " from " is a sound divider, as KeptNamesPart puts no blanks into a kept name.
// A line without it gives a record with an empty `kept`, which ReadKeptRecords drops.
KeptRecord ParseRecord(std::string_view line) {
  KeptRecord record;
  const auto from = line.find(" from ");
  if (from == std::string_view::npos) return record;
  record.kept = line.substr(0, from);
  std::string_view rest = line.substr(from + 6);
  constexpr std::string_view Digest = " bytes, sha256 ";
  if (const auto digest = rest.rfind(Digest); digest != std::string_view::npos &&
                                              rest.size() - digest - Digest.size() == 64 &&
                                              IsHex(rest.substr(digest + Digest.size()))) {
    const auto comma = rest.rfind(", ", digest);
    // In "/g/G.EXE, kept T, 512 bytes, sha256 ..." the comma is at 16 and `digest` at 21, so three
    // characters from 18 on give "512". If number or digest does not fit, size stays -1, which
    // means not yet measured.
    const std::string_view number = comma == std::string_view::npos ? "" : rest.substr(comma + 2, digest - comma - 2);
    if (!number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos) {
      record.sha256 = rest.substr(digest + Digest.size());
      record.size = std::stoll(std::string(number));
      rest = rest.substr(0, comma);
    }
  }
  const auto when = rest.rfind(", kept ");
  // Without ", kept " the position is npos, and substr then takes the whole rest as the source.
  record.source = rest.substr(0, when);
  if (when != std::string_view::npos) record.when = rest.substr(when + 7);
  return record;
}

// Must stay the exact counterpart of ParseRecord. A negative size leaves out the tail, so an
// unmeasured record is read back as unmeasured.
std::string RecordLine(const KeptRecord& record) {
  std::string line = record.kept + " from " + record.source + ", kept " + record.when;
  if (record.size >= 0) line += ", " + std::to_string(record.size) + " bytes, sha256 " + record.sha256;
  return line + "\n";
}

// Needs the complete list, as the old file is replaced as a whole: a record left out here is lost.
void WriteRecords(const std::string& folder, const std::vector<KeptRecord>& records) {
  std::string text;
  for (const KeptRecord& record : records) text += RecordLine(record);
  platform::ReplaceWholeFile(folder + SourceFile,
                             std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// The pointer leads into the vector and is good only until a record is added. Of several records
// with the same name the first counts.
KeptRecord* RecordOf(std::vector<KeptRecord>& records, const std::string& kept) {
  for (KeptRecord& record : records)
    if (record.kept == kept) return &record;
  return nullptr;
}

// Whether a kept file without a record may be taken as the original it stands for.
bool StillWhatItWas(const std::string& path, bool game) {
  // A missing file has no size and so compares unequal.
  if (!game) return platform::RegularFileSize(path) == static_cast<std::int64_t>(NamesFileBytes);
  // The commands' variant and layout are left as they were.
  const std::int16_t variant = GameVariant;
  const GameLayoutOffsets layout = GameLayout;
  const bool known = DetectGameVariant(path);
  GameVariant = variant;
  GameLayout = layout;
  return known;
}

void Measure(KeptRecord& record, const std::string& path) {
  record.size = platform::RegularFileSize(path).value_or(0);
  record.sha256 = Sha256OfFile(path);
}

// The sentence that says how the kept file `record` differs from what was kept; empty when it does not.
std::string DamageOf(const KeptRecord& record, const std::string& folder) {
  const std::string path = folder + record.kept;
  const std::string what = "The kept original " + path;
  const auto size = platform::RegularFileSize(path);
  if (!size) return what + " is gone.";
  if (*size != record.size)
    return what + " is damaged: it is " + std::to_string(*size) + " bytes, " + std::to_string(record.size) +
           " were kept.";
  // The digest needs the whole file read, so it is compared only once the sizes agree.
  if (Sha256OfFile(path) != record.sha256) return what + " is damaged: its content changed since it was kept.";
  return {};
}

}  // namespace

std::string RealPathOf(const std::string& path) { return platform::os::RealPath(platform::FindExisting(path)); }

std::string OriginalsFolder() {
  const std::string data = platform::os::UserFolderPath(platform::os::UserFolder::Data);
  // In the system's own separators, as the folder it stands in has them.
  const char slash = platform::os::PathSeparator;
  return data.empty() ? std::string() : data + slash + "velmarind" + slash + "originals" + slash;
}

std::string OriginalsFolderOf(const std::string& game) {
  const std::string originals = OriginalsFolder();
  const std::string real = RealPathOf(game);
  if (originals.empty() || real.empty()) return {};
  const std::string folder = platform::FolderPrefixOf(real);
  // The trailing separator is cut off first, otherwise nothing would be left after it:
  // "/games/f1/" gives "f1", and the folder becomes "f1-" plus the hash of the game file's real
  // path.
  const std::string folder_name = LastPart(folder.empty() ? folder : folder.substr(0, folder.size() - 1));
  return originals + SafeName(folder_name) + "-" + PathHash(real) + platform::os::PathSeparator;
}

std::string KeptNamesPath(const std::string& folder, const std::string& names) { return folder + KeptNamesPart(names); }

std::vector<KeptRecord> ReadKeptRecords(const std::string& folder) {
  std::vector<KeptRecord> records;
  if (!Kept(folder + SourceFile)) return records;
  const auto bytes = platform::ReadWholeFile(folder + SourceFile);
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (std::size_t start = 0; start < text.size();) {
    auto end = text.find('\n', start);
    // A last line without a line break runs to the end of the text; `start` then passes the size
    // and ends the loop.
    if (end == std::string_view::npos) end = text.size();
    if (KeptRecord record = ParseRecord(text.substr(start, end - start)); !record.kept.empty())
      records.push_back(std::move(record));
    start = end + 1;
  }
  return records;
}

// Here `game` and `names` tell whether a copy is present, whereas KeepOriginals sets them only for
// copies it has just made.
KeptOriginals KeptOriginalsOf(const std::string& game, const std::string& names) {
  KeptOriginals kept;
  kept.folder = OriginalsFolderOf(game);
  if (kept.folder.empty()) return kept;
  kept.game = Kept(kept.folder + KeptGame);
  const std::string real = names.empty() ? std::string() : RealPathOf(names);
  kept.names = !real.empty() && Kept(kept.folder + KeptNamesPart(real));
  return kept;
}

void CopyWholeFile(const std::string& from, const std::string& to) {
  platform::DosError error = platform::DosError::DiskWrite;
  auto file = platform::ReplacementFile::Create(to, &error);
  if (!file) throw platform::IoFailure(error, "creating", to);
  file->CopyFrom(from, 0);
  file->Commit();
}

void MakeStateFolder(const std::string& folder) {
  std::string reason;
  // The last character is dropped as the separator, so `folder` must end in one.
  if (!platform::MakeDirectories(folder.substr(0, folder.size() - 1), &reason)) {
    throw platform::IoFailure(platform::DosError::PathNotFound, "creating", folder);
  }
}

// The order of the steps counts: old names files are renamed first so that the later lookups find
// them, then missing sizes and digests are filled in and saved, and only then is each copy
// compared with its record.
OriginalsCheck CheckOriginals(const std::string& folder, const std::string& game_real, const std::string& names) {
  OriginalsCheck check;
  std::vector<KeptRecord> records = ReadKeptRecords(folder);
  bool recorded = false;
  // A names file kept under its base name alone (before each was kept under
  // its real path) moves to the name of the real path it came from.
  for (KeptRecord& record : records) {
    const std::string_view name = std::string_view(record.kept).substr(std::string_view(NamesFolder).size());
    // Sixteen digits, a '-' and at least one more character: "names/0123456789abcdef-A.DAT" is
    // hashed, "names/A.DAT" is not. An unhashed name can only be converted when the record has a
    // source to hash.
    const bool hashed = name.size() > 17 && name[16] == '-' && IsHex(name.substr(0, 16));
    const bool old_names_name = record.kept.rfind(NamesFolder, 0) == 0 && !hashed && !record.source.empty();
    if (!old_names_name) continue;
    const std::string moved = KeptNamesPart(record.source);
    if (Kept(folder + record.kept)) platform::MoveFile(folder + record.kept, folder + moved);
    // The record is renamed even when its file is gone, so the loss is still found under the new
    // name.
    record.kept = moved;
    recorded = true;
  }
  // Originals kept before their sizes and digests were recorded: recorded as they are now.
  const std::string names_part = names.empty() ? std::string() : KeptNamesPart(names);
  for (const auto& [part, game] : {std::pair{std::string(KeptGame), true}, std::pair{names_part, false}}) {
    if (part.empty() || !Kept(folder + part)) continue;
    KeptRecord* record = RecordOf(records, part);
    if (record && record->size >= 0) continue;
    if (!StillWhatItWas(folder + part, game)) {
      // Set before `damaged`, since filling that closes both tests; the first damaged file is the
      // one reported.
      if (check.damaged.empty()) check.damaged_file = folder + part;
      if (check.damaged.empty())
        check.damaged = "The kept original " + folder + part +
                        (game ? " is no game of a known variant." : " is no names file of 1,484 bytes.");
      continue;
    }
    // A kept file whose record failed after its copy gets it silently: it is
    // whole (copied through a rename) and was kept just before.
    if (record) {
      check.notes.push_back("The originals kept before in " + folder + " were recorded as they are now.");
    } else {
      records.push_back(KeptRecord{part, game ? game_real : names, Now(), -1, {}});
      // Taken anew from the vector, as push_back may have moved its records.
      record = &records.back();
    }
    Measure(*record, folder + part);
    recorded = true;
  }
  if (recorded) WriteRecords(folder, records);
  // The game and the names file can each add the same sentence; one is enough.
  if (check.notes.size() > 1) check.notes.resize(1);
  for (const auto& [part, into, digest] : {std::tuple{std::string(KeptGame), &check.kept_game, &check.game_sha256},
                                           std::tuple{names_part, &check.kept_names, &check.names_sha256}}) {
    const KeptRecord* record = part.empty() ? nullptr : RecordOf(records, part);
    // A copy that failed the test above still has no size and was already reported. Paths and
    // digests are handed out only for copies that match their record.
    if (!record || record->size < 0) continue;
    if (const std::string damage = DamageOf(*record, folder); !damage.empty()) {
      if (check.damaged.empty()) check.damaged_file = folder + part;
      if (check.damaged.empty()) check.damaged = damage;
      continue;
    }
    *into = folder + part;
    *digest = record->sha256;
  }
  return check;
}

KeptOriginals KeepOriginals(const std::string& game, const std::string& names) {
  KeptOriginals kept;
  kept.folder = OriginalsFolderOf(game);
  if (kept.folder.empty()) throw platform::IoFailure(platform::DosError::PathNotFound, "keeping the original of", game);
  const std::string names_real = names.empty() ? std::string() : RealPathOf(names);
  const bool names_there = !names_real.empty() && platform::RegularFileSize(names).has_value();
  std::vector<KeptRecord> records = ReadKeptRecords(kept.folder);
  bool changed = false;
  // With neither file nor record it copies and records; with a file alone it only adds the record;
  // with a record it does nothing. The result tells whether a copy was made.
  auto keep = [&](const std::string& part, const std::string& from, const std::string& real) {
    const std::string to = kept.folder + part;
    // A kept file that is gone while its record stays is damaged, never replaced.
    const bool copied = !Kept(to) && !RecordOf(records, part);
    if (copied) {
      MakeStateFolder(platform::FolderPrefixOf(to));
      CopyWholeFile(from, to);
    }
    // A record that failed before is made by the next write.
    if (!RecordOf(records, part)) {
      KeptRecord record{part, real, Now(), -1, {}};
      // Measures the copy rather than the source, so the record describes the file that later
      // checks will read.
      Measure(record, to);
      records.push_back(record);
      changed = true;
    }
    return copied;
  };
  kept.game = keep(KeptGame, game, RealPathOf(game));
  if (names_there) kept.names = keep(KeptNamesPart(names_real), names, names_real);
  // Written once, after both copies. If copying the names file throws, the game's copy stays
  // without a record, and the next call adds it.
  if (changed) WriteRecords(kept.folder, records);
  return kept;
}

}  // namespace vlm
