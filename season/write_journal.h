// The journal of a write into a game's two files, which makes the pair both
// old or both new even across a crash or a power cut. Before the first
// rename, journal.txt in the game's state folder names both files (their
// real paths), the SHA-256 of each before and after the write and where each
// old content is kept meanwhile (a second name beside the game, or a copy in
// the state folder); it is removed only once both files are in place and
// their folder is flushed. A journal found later means the write was
// interrupted: both files are put back to their old content.
//   game PATH            names PATH
//   game-old SHA|none    names-old SHA|none   (none: the file was not there)
//   game-new SHA         names-new SHA
//   game-kept PATH       names-kept PATH      (empty: nothing kept)
//   game-temp PATH       names-temp PATH      (the new contents before their rename)
#pragma once

#include <optional>
#include <string>

namespace vlm {

struct JournalEntry {
  std::string path;        // the file written (its real path)
  std::string old_sha256;  // "none" when it was not there
  std::string new_sha256;
  std::string kept;       // where its old content is, empty when it was not there
  std::string temporary;  // the new content's temporary file beside it (gone once renamed)
};

struct WriteJournal {
  JournalEntry game, names;
};

inline constexpr const char* NoFileDigest = "none";
inline constexpr const char* JournalFileName = "journal.txt";

// The file's SHA-256, or NoFileDigest when it is not there.
std::string DigestOrNone(const std::string& path);

// Writes the journal into `folder` whole and flushed, or fails (IoFailure).
void WriteJournalFile(const std::string& folder, const WriteJournal& journal);
std::optional<WriteJournal> ReadJournalFile(const std::string& folder);

// Removes the journal, then what it kept of the old contents and any
// temporary file of the new ones that a crash left.
void EndJournal(const std::string& folder, const WriteJournal& journal);

// Where a file of an interrupted write stands now.
enum class FileNow { Old, New, Other };
FileNow StateOf(const JournalEntry& entry);

// Undoes the write of a journal in `folder`, if there is one: each file that
// is new gets its old content back (checked against the journal's SHA-256
// first), then the journal ends. False when there was no journal; true when
// there was one and both files are old again. IoFailure when a file cannot
// be put back (the journal then stays, for the next try); a file changed by
// another program meanwhile is left alone and stops the undo the same way.
bool UndoInterruptedWrite(const std::string& folder);

// "The last write into GAME was interrupted; both files are as they were before it."
std::string InterruptedWriteLine(const std::string& game);

}  // namespace vlm
