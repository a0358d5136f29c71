// Unsaved changes kept against a crash: while the season has unsaved changes,
// each editor process keeps it whole in a recovery file of its own (named by
// its process number) in a folder of the per-user data home; a normal end
// removes it. At the next start every file of an editor that no longer runs
// is offered back.
#pragma once

#include <string>
#include <vector>

namespace vlm {

// This process keeps its recovery file at `path` (its folder made on first
// use; empty keeps none: the tests' runs, the page); `left` are the files of
// editors that no longer run, for OfferRecoveredSeasons.
void StartRecovery(const std::string& path, const std::vector<std::string>& left);

// From the event loop, after every pass: with unsaved changes the file is
// replaced whole, at once when the last replacement is a second old or more,
// else at a later pass; with nothing unsaved it is removed. A failure to
// write it is said once on standard error and never stops the editor.
void KeepRecoveryFile();

// The editor ends as it should (a quit, saved or not, a closed window): the
// file goes.
void EndRecovery();

// At start, for each recovery file of an editor that no longer runs, in the
// order given to StartRecovery: "Velmarind ended without saving: bring back the unsaved changes to
// NAME?". OK takes that season in, unsaved and under its name (the files
// after it wait for the next start); Cancel removes the file and asks about
// the next. The main screen is drawn afresh after the last question.
void OfferRecoveredSeasons();

}  // namespace vlm
