/*
 * Puts a season or the kept originals into a game's two files so that a failure does not leave one
 * file old and the other new. Writing and restoring both go through Held and HoldGame first, which
 * take the lock and undo a write that was cut off, then check the kept originals, build the new
 * files beside the old ones and hand them to CommitUnderJournal. The journal's digests tie the
 * steps together: they tell old from new after a failure, go into the history, and prove a rebuilt
 * write. The history queries at the end take no lock and change nothing.
 */
#include "season/game_write.h"

#include <algorithm>

#include "platform/dos/file_names.h"
#include "platform/dos/files.h"
#include "platform/dos/places.h"
#include "platform/dos/replacement_file.h"
#include "season/game_io.h"
#include "season/game_transfer.h"
#include "season/names_file.h"
#include "season/originals.h"
#include "season/sha256.h"
#include "season/write_journal.h"

namespace vlm {

namespace {

// These names are appended straight to the state folder's path, so that path must end in a
// separator. They are fixed names, which works because the lock admits one writer at a time.
constexpr const char* LockName = "lock";
constexpr const char* KeptOldGame = "journal-game.old";
constexpr const char* KeptOldNames = "journal-names.old";

// Cuts off the folder prefix, so C:\GAMES\game.exe is reported as game.exe.
std::string NameOf(const std::string& path) { return path.substr(platform::FolderPrefixOf(path).size()); }

const char* Now(FileNow state) {
  switch (state) {
    case FileNow::Old:
      return "as it was";
    case FileNow::New:
      return "written";
    case FileNow::Other:
      break;
  }
  return "changed by another program";
}

// What each file is now, from the journal's digests.
std::string FilesNow(const WriteJournal& journal, const GameFiles& files, bool journal_left) {
  // The files are read again here, so the sentence tells what is on disk now and not what the
  // commit meant to do. Without a names file in the journal, its state is taken to be the game's.
  const FileNow game = StateOf(journal.game);
  const FileNow names = journal.names.path.empty() ? game : StateOf(journal.names);
  const std::string game_name = NameOf(files.exe), names_name = NameOf(files.names);
  if (journal.names.path.empty()) return game_name + " is " + Now(game) + ".";
  if (game == names && game == FileNow::Old) return game_name + " and " + names_name + " are as they were.";
  if (game == names && game == FileNow::New) return game_name + " and " + names_name + " are both written.";
  return game_name + " is " + Now(game) + ", " + names_name + " is " + Now(names) +
         (journal_left ? "; the next write into the game puts both back." : ".");
}

// Puts `game` and, where given, `names` in place under a journal in
// `folder`: the old contents kept first, the journal written, the renames,
// the journal removed. After a failure the files are made both old again
// where they are not both old or both new, and `outcome` says what each is.
// Write N rebuilt is not what it wrote: nothing is put in place.
struct RebuiltOtherwise {};

// The digests the new files must have (a restore), and what is done once
// both are in place, before the journal ends (a write's history).
struct CommitExtras {
  std::string game_sha256, names_sha256;  // empty: any
  std::function<void(const WriteJournal&)> recorded;
};

// The caller must hold the state folder's lock and pass new files that are already filled. An
// IoFailure ends up in the outcome, while RebuiltOtherwise passes through to the caller; on
// success the outcome's result is left alone.
void CommitUnderJournal(const std::string& folder, const GameFiles& files, platform::ReplacementFile& game,
                        platform::ReplacementFile* names, GameWriteOutcome& outcome, const CommitExtras& extras = {}) {
  WriteJournal journal;
  bool journal_written = false;
  // Must run while the targets still hold the old contents and the temporary files the new ones,
  // because both digests are taken here. An empty game_old means that no second name for the old
  // game exists.
  auto before_renames = [&](const std::string& game_old) {
    journal.game = {game.TargetPath(), DigestOrNone(game.TargetPath()), Sha256OfFile(game.TemporaryPath()), game_old,
                    game.TemporaryPath()};
    // Thrown before the journal is written and before any rename, so both targets are still
    // untouched.
    if (!extras.game_sha256.empty() && journal.game.new_sha256 != extras.game_sha256) throw RebuiltOtherwise{};
    if (journal.game.kept.empty() && journal.game.old_sha256 != NoFileDigest) {
      // No second name beside the game (a file system without hard links): a copy.
      journal.game.kept = folder + KeptOldGame;
      CopyWholeFile(game.TargetPath(), journal.game.kept);
    }
    if (names) {
      journal.names = {names->TargetPath(),
                       DigestOrNone(names->TargetPath()),
                       Sha256OfFile(names->TemporaryPath()),
                       {},
                       names->TemporaryPath()};
      if (!extras.names_sha256.empty() && journal.names.new_sha256 != extras.names_sha256) throw RebuiltOtherwise{};
      // With no old names file there is nothing to keep, and the kept path stays empty.
      if (journal.names.old_sha256 != NoFileDigest) {
        // A second name beside it, else a copy in the state folder.
        journal.names.kept = platform::KeepUnderSecondName(names->TargetPath());
        if (journal.names.kept.empty()) {
          journal.names.kept = folder + KeptOldNames;
          CopyWholeFile(names->TargetPath(), journal.names.kept);
        }
      }
    }
    WriteJournalFile(folder, journal);
    // Set only once the journal is written. If writing it throws, the handler below still sees
    // false and treats the targets as untouched.
    journal_written = true;
  };
  try {
    std::string kept_old;
    if (names) {
      platform::CommitBoth(game, *names, before_renames, &kept_old);
    } else {
      game.Prepare();
      // This path makes no second name, so the empty argument leads to a copy of the old game in
      // the state folder, if there is an old game.
      before_renames({});
      game.PutInPlace();
    }
    // Runs while the journal still stands. If recording fails after both renames, the result is
    // Failed, yet the handler finds both files new and files_now says that they are written.
    if (extras.recorded) extras.recorded(journal);
    EndJournal(folder, journal);
  } catch (const platform::IoFailure& failure) {
    outcome.result = GameWriteResult::Failed;
    outcome.failure = failure;
    if (!journal_written) {
      // Nothing was renamed: a journal whose flush failed and what was kept
      // of the old contents so far go.
      for (const std::string& kept :
           {folder + JournalFileName, folder + KeptOldGame, folder + KeptOldNames, journal.names.kept}) {
        // Each removal has its own try, so one that fails neither stops the rest nor replaces the
        // failure already stored in the outcome. The names copy can come up twice in this list,
        // once by its fixed name and once as the journal's kept path.
        try {
          if (!kept.empty()) platform::RemoveFile(kept);
        } catch (const platform::IoFailure&) {
        }
      }
      outcome.files_now = names ? NameOf(files.exe) + " and " + NameOf(files.names) + " are as they were."
                                : NameOf(files.exe) + " is as it was.";
      return;
    }
    bool left = true;
    try {
      const FileNow game_now = StateOf(journal.game);
      // With the game alone, its state stands for both, so the test below only asks whether the
      // game is wholly old or wholly new.
      const FileNow names_now = names ? StateOf(journal.names) : game_now;
      // Both in place (a flush of their folder failed): the write stands.
      if (game_now == names_now && game_now != FileNow::Other) {
        EndJournal(folder, journal);
      } else {
        // Reached when the two differ, for example game new and names old, or when either matches
        // neither digest. If the undo throws, left stays true and the message says that the next
        // write puts both back.
        UndoInterruptedWrite(folder);
      }
      left = false;
    } catch (const platform::IoFailure&) {
    }
    outcome.files_now = FilesNow(journal, files, left);
  }
}

// The hold, or the outcome that says why there is none.
std::optional<GameWriteOutcome> Held(const GameFiles& files, GameHold& hold, bool make_folder = true) {
  // The hold is filled in the caller's own object so that its lock outlasts this call. An empty
  // return means go on, but with make_folder false the hold may still have no lock.
  try {
    hold = HoldGame(files.exe, make_folder);
  } catch (const platform::IoFailure& failure) {
    GameWriteOutcome outcome;
    outcome.result = GameWriteResult::Failed;
    outcome.failure = failure;
    outcome.files_now = NameOf(files.exe) + " and " + NameOf(files.names) + " are as they were.";
    return outcome;
  }
  GameWriteOutcome outcome;
  if (hold.busy) {
    outcome.result = GameWriteResult::Busy;
    return outcome;
  }
  return std::nullopt;
}

}  // namespace

GameHold HoldGame(const std::string& exe, bool make_folder, int wait_milliseconds) {
  GameHold hold;
  hold.folder = OriginalsFolderOf(exe);
  if (hold.folder.empty()) {
    // A writer stops here because it would have nowhere to keep the originals, the lock or the
    // journal. A caller that passed false gets a hold with an empty folder instead.
    if (make_folder) throw platform::IoFailure(platform::DosError::PathNotFound, "keeping the original of", exe);
    return hold;
  }
  if (!make_folder && !platform::IsDirectory(hold.folder)) return hold;
  // The lock is a file inside this folder, so the folder has to be there first.
  MakeStateFolder(hold.folder);
  hold.lock = platform::FileLock::Take(hold.folder + LockName, wait_milliseconds);
  if (!hold.lock) {
    hold.busy = true;
    return hold;
  }
  // Only done under the lock: a journal found without it could belong to a writer that is still
  // between its renames.
  if (UndoInterruptedWrite(hold.folder)) hold.undone = InterruptedWriteLine(exe);
  return hold;
}

std::string BusyLine(const std::string& exe) {
  return "Another program is writing into " + exe + "; nothing was written.";
}

GameWriteOutcome WriteSeasonIntoGame(const Season& season, const std::string& season_name, const GameFiles& files,
                                     const WriteChoices& choices) {
  GameHold hold;
  if (auto refused = Held(files, hold)) return *refused;
  GameWriteOutcome outcome;
  if (!hold.undone.empty()) outcome.notes.push_back(hold.undone);
  try {
    // The check comes before KeepOriginals and before any new file is built, so a refusal for
    // damage leaves the game's files alone.
    OriginalsCheck check = CheckOriginals(hold.folder, RealPathOf(files.exe), RealPathOf(files.names));
    outcome.notes.insert(outcome.notes.end(), check.notes.begin(), check.notes.end());
    if (!check.damaged.empty() && !choices.keep_damaged_originals) {
      outcome.result = GameWriteResult::Damaged;
      outcome.damaged = check.damaged;
      outcome.damaged_file = check.damaged_file;
      return outcome;
    }
    // Has to come before the commit, or the contents kept as the original would already be the new
    // season's.
    outcome.kept_game = KeepOriginals(files.exe, files.names).game;
  } catch (const platform::IoFailure& failure) {
    outcome.result = GameWriteResult::Failed;
    outcome.failure = failure;
    outcome.files_now = NameOf(files.exe) + " and " + NameOf(files.names) + " are as they were.";
    return outcome;
  }
  try {
    Season stored = SeasonAsStored(season);
    // The history's image is made from a separate packed copy, and before GameFileWithSeason
    // refreshes the car numbers in stored. The game and names files are both filled from stored.
    Season packed = stored;
    PackSeason(packed);
    const SeasonImage image = MakeSeasonImage(packed);
    auto names_file = CreateNamesFile(files.names);
    if (!names_file) {
      outcome.result = GameWriteResult::NamesUnopenable;
      return outcome;
    }
    platform::ReplacementFile game_file = GameFileWithSeason(stored, files.layout, files.exe);
    FillNamesFile(*names_file, stored);
    CommitExtras extras;
    // Borrows locals by reference, which is fine because it is called inside CommitUnderJournal,
    // before they go. The digests recorded here are the ones a later restore of this write must
    // reproduce.
    extras.recorded = [&](const WriteJournal& journal) {
      RecordWrite(hold.folder, image, season_name, journal.names.path, journal.game.new_sha256,
                  journal.names.new_sha256);
    };
    // Handles its own failures once the commit has begun, so the catch below serves the building
    // of the new files. No digests are demanded here, so RebuiltOtherwise cannot arise.
    CommitUnderJournal(hold.folder, files, game_file, &*names_file, outcome, extras);
  } catch (const platform::IoFailure& failure) {
    // Before anything was put in place: the new files are not there.
    outcome.result = GameWriteResult::Failed;
    outcome.failure = failure;
    outcome.files_now = NameOf(files.exe) + " and " + NameOf(files.names) + " are as they were.";
  }
  return outcome;
}

GameWriteOutcome RestoreGameWrite(const GameFiles& files, int write) {
  GameHold hold;
  // Without a state folder nothing is kept: none is made.
  if (auto refused = Held(files, hold, false)) return *refused;
  GameWriteOutcome outcome;
  // Held refused neither for a failure nor for a busy lock, so a missing lock means that there is
  // no state folder, hence no originals.
  if (!hold.lock) {
    outcome.result = GameWriteResult::NothingKept;
    return outcome;
  }
  if (!hold.undone.empty()) outcome.notes.push_back(hold.undone);
  try {
    OriginalsCheck check = CheckOriginals(hold.folder, RealPathOf(files.exe), RealPathOf(files.names));
    outcome.notes.insert(outcome.notes.end(), check.notes.begin(), check.notes.end());
    // Unlike a write, a restore has no choice to go on, since the kept files are the very source
    // of what it puts back.
    if (!check.damaged.empty()) {
      outcome.result = GameWriteResult::Damaged;
      outcome.damaged = check.damaged;
      outcome.damaged_file = check.damaged_file;
      return outcome;
    }
    if (check.kept_game.empty()) {
      outcome.result = GameWriteResult::NothingKept;
      return outcome;
    }
    CommitExtras extras;
    std::optional<platform::ReplacementFile> game, names;
    if (write == 0) {
      game.emplace(platform::ReplacementFile::CreateOrFail(files.exe));
      game->CopyFrom(check.kept_game, 0);
      extras.game_sha256 = check.game_sha256;
      // Originals can be kept without a names file. Then the game alone is restored and names_done
      // stays false.
      if (!check.kept_names.empty()) {
        names.emplace(platform::ReplacementFile::CreateOrFail(files.names));
        names->CopyFrom(check.kept_names, 0);
        extras.names_sha256 = check.names_sha256;
      }
    } else {
      const std::vector<HistoryEntry> history = ReadHistory(hold.folder);
      const auto entry =
          std::find_if(history.begin(), history.end(), [&](const HistoryEntry& e) { return e.number == write; });
      const auto image = SeasonOfWrite(hold.folder, write);
      // Both are needed: the entry supplies the digests to check against, the image the season to
      // rebuild from.
      if (entry == history.end() || !image) {
        outcome.result = GameWriteResult::NoSuchWrite;
        return outcome;
      }
      Season season;
      LoadSeasonImage(season, *image);
      auto names_file = CreateNamesFile(files.names);
      if (!names_file) {
        outcome.result = GameWriteResult::NamesUnopenable;
        return outcome;
      }
      // Built on the kept original and not on the present game.exe, so bytes that the season does
      // not set come from the original. If the game differed there when write N was made, the
      // digest check refuses the result.
      game.emplace(GameFileWithSeason(season, files.layout, files.exe, check.kept_game));
      FillNamesFile(*names_file, season);
      names.emplace(std::move(*names_file));
      extras.game_sha256 = entry->game_sha256;
      extras.names_sha256 = entry->names_sha256;
    }
    outcome.names_done = names.has_value();
    try {
      CommitUnderJournal(hold.folder, files, *game, names ? &*names : nullptr, outcome, extras);
    } catch (const RebuiltOtherwise&) {
      outcome.result = GameWriteResult::RebuiltOtherwise;
      // A copy of the old game may already be in the state folder if the names digest was the one
      // that differed, as the game is handled first.
      for (const char* kept : {JournalFileName, KeptOldGame, KeptOldNames}) platform::RemoveFile(hold.folder + kept);
    }
    if (outcome.result != GameWriteResult::Done) outcome.names_done = false;
  } catch (const platform::IoFailure& failure) {
    outcome.result = GameWriteResult::Failed;
    outcome.failure = failure;
    outcome.names_done = false;
    outcome.files_now = NameOf(files.exe) + " and " + NameOf(files.names) + " are as they were.";
  }
  return outcome;
}

GameHistoryNow HistoryOfGame(const std::string& exe) {
  GameHistoryNow now;
  const std::string folder = OriginalsFolderOf(exe);
  if (folder.empty() || !platform::IsDirectory(folder)) return now;
  const std::string kept = folder + "game.exe";
  for (const KeptRecord& record : ReadKeptRecords(folder)) {
    if (record.kept != "game.exe") continue;
    // A recorded original whose file is gone counts as not kept: the date is still returned, but
    // writes stays empty and holds stays -1.
    now.kept = platform::RegularFileSize(kept).has_value();
    now.originals_kept_at = record.when;
    if (!now.kept) break;
    now.writes = ReadHistory(folder);
    const std::string game = Sha256OfFile(exe);
    // Searches from the end of the list, so if writes 1 and 3 left the same game.exe, the answer
    // is 3.
    for (auto w = now.writes.rbegin(); w != now.writes.rend() && now.holds < 0; ++w)
      if (w->game_sha256 == game) now.holds = w->number;
    // Tried last, so a write that reproduced the original byte for byte is reported by its number
    // and not as 0.
    if (now.holds < 0 && record.sha256 == game) now.holds = 0;
  }
  return now;
}

std::string WhatTheGameHolds(const std::string& exe) {
  try {
    const GameHistoryNow now = HistoryOfGame(exe);
    // An unreadable file gives the same empty text as a game with nothing kept, so callers cannot
    // tell the two apart.
    if (!now.kept) return {};
    if (now.holds == 0) return "holds the original";
    for (const HistoryEntry& w : now.writes)
      if (w.number == now.holds) return "holds " + w.season + ", written " + WrittenShort(w.time);
    return "holds a season Velmarind did not write";
  } catch (const platform::IoFailure&) {
    return {};
  }
}

}  // namespace vlm
