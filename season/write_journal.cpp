/*
 * Stores and replays a record of a two-file write so that an interrupted one can be rolled back.
 * UndoInterruptedWrite drives the recovery: it reads the journal, classifies each file by its
 * digest through StateOf, restores those holding new content and finally calls EndJournal.
 * Progress is not recorded anywhere; it is worked out afresh from the files' digests, which is
 * what makes a repeated undo possible after a failure.
 */
#include "season/write_journal.h"

#include <string_view>
#include <vector>

#include "platform/dos/files.h"
#include "platform/dos/places.h"
#include "platform/dos/replacement_file.h"
#include "season/originals.h"
#include "season/sha256.h"

namespace vlm {

namespace {

bool There(const std::string& path) { return platform::RegularFileSize(path).has_value(); }

void PutBack(const JournalEntry& entry) {
  // The file did not exist before the write, so removing it is what restores the old state.
  if (entry.old_sha256 == NoFileDigest) {
    platform::RemoveFile(entry.path);
    return;
  }
  // The kept copy is checked before anything is overwritten, so a missing or altered one leaves
  // the written file untouched.
  if (entry.kept.empty() || DigestOrNone(entry.kept) != entry.old_sha256)
    throw platform::IoFailure(platform::DosError::FileNotFound, "putting back the old content of", entry.path);
  CopyWholeFile(entry.kept, entry.path);
}

}  // namespace

std::string DigestOrNone(const std::string& path) { return There(path) ? Sha256OfFile(path) : NoFileDigest; }

void WriteJournalFile(const std::string& folder, const WriteJournal& journal) {
  std::string text;
  for (const auto& [name, entry] : {std::pair{"game", &journal.game}, std::pair{"names", &journal.names}}) {
    const std::string key = name;
    // Every key is written even when its value is empty; the space after the key remains, so the
    // reader still accepts the line.
    text += key + " " + entry->path + "\n" + key + "-old " + entry->old_sha256 + "\n" + key + "-new " +
            entry->new_sha256 + "\n" + key + "-kept " + entry->kept + "\n" + key + "-temp " + entry->temporary + "\n";
  }
  platform::ReplaceWholeFile(folder + JournalFileName,
                             std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<WriteJournal> ReadJournalFile(const std::string& folder) {
  if (!There(folder + JournalFileName)) return std::nullopt;
  const auto bytes = platform::ReadWholeFile(folder + JournalFileName);
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  WriteJournal journal;
  for (std::size_t start = 0; start < text.size();) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Splits at the first space only, so a path containing spaces survives whole.
    const auto space = line.find(' ');
    if (space == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, space);
    const std::string value(line.substr(space + 1));
    JournalEntry& entry = key.rfind("names", 0) == 0 ? journal.names : journal.game;
    // The part from the dash on selects the field: "names-old" gives "-old", while plain "names"
    // has no dash, gives an empty field and so means the path.
    const std::string_view field = key.substr(key.find('-') == std::string_view::npos ? key.size() : key.find('-'));
    if (field.empty()) entry.path = value;
    if (field == "-old") entry.old_sha256 = value;
    if (field == "-new") entry.new_sha256 = value;
    if (field == "-kept") entry.kept = value;
    if (field == "-temp") entry.temporary = value;
  }
  return journal;
}

void EndJournal(const std::string& folder, const WriteJournal& journal) {
  // The journal must go first: if a stop came after the kept files were deleted but with the
  // journal still there, a later undo would have nothing to restore from. In this order a stop
  // only leaves stray files.
  platform::RemoveFile(folder + JournalFileName);
  for (const JournalEntry* entry : {&journal.game, &journal.names}) {
    if (!entry->kept.empty()) platform::RemoveFile(entry->kept);
    if (!entry->temporary.empty()) platform::RemoveFile(entry->temporary);
  }
}

FileNow StateOf(const JournalEntry& entry) {
  const std::string now = DigestOrNone(entry.path);
  // Old is tested first, so a write that changed nothing counts as Old and needs no restoring. A
  // file absent both before and now also matches here, as both digests are "none".
  if (now == entry.old_sha256) return FileNow::Old;
  if (now == entry.new_sha256) return FileNow::New;
  return FileNow::Other;
}

bool UndoInterruptedWrite(const std::string& folder) {
  const auto journal = ReadJournalFile(folder);
  if (!journal) return false;
  for (const JournalEntry* entry : {&journal->game, &journal->names}) {
    // An empty path means the journal names no such file, so there is nothing to compare.
    if (entry->path.empty()) continue;
    switch (StateOf(*entry)) {
      case FileNow::Old:
        break;
      case FileNow::New:
        PutBack(*entry);
        break;
      case FileNow::Other:
        // Throwing here skips EndJournal, so the journal and kept copies stay. If the game file
        // was already put back, the next try finds it Old and passes over it.
        throw platform::IoFailure(platform::DosError::AccessDenied, "putting back (changed by another program)",
                                  entry->path);
    }
  }
  // Reached only when neither file needs its kept copy any longer, which is why the copies may now
  // be deleted.
  EndJournal(folder, *journal);
  return true;
}

std::string InterruptedWriteLine(const std::string& game) {
  return "The last write into " + game + " was interrupted; both files are as they were before it.";
}

}  // namespace vlm
