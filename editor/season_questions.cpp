/*
 * Hands the Save dialog to MayGiveUpSeason as a function pointer; MayQuit short-circuits, so
 * without QuitAsksFirst nothing is asked.
 */
#include "editor/season_questions.h"

#include "editor/dialogs.h"
#include "editor/session.h"
#include "tables/button_table.h"

namespace vlm {

namespace {

void OpenSaveDialog() { SeasonFileDialog(button::Save); }

}  // namespace

bool MayQuit() { return !QuitAsksFirst() || MayGiveUpSeason("Quit without saving?", OpenSaveDialog); }

bool MayReplaceSeason() { return MayGiveUpSeason(ReplaceQuestion, OpenSaveDialog); }

}  // namespace vlm
