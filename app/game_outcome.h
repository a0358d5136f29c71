// What --write and --restore say of a transfer into the game: its notes, the
// refusals (another writer, a damaged original) and a failure with what each
// file is now; the exit code.
#pragma once

#include <string>

#include "season/game_finder.h"
#include "season/game_write.h"

namespace vlm {

// The game and names file of GAME and NAMES as the command line names them
// (GAME as /m takes it, or the file or its folder); false after an error line.
bool FindGameFiles(const std::string& game, const std::string& names, GameFiles& files);

// Says the notes and, for anything but Done, what stopped the transfer; the
// exit code (0 when done, 1 when refused, the DOS error number of a failure).
int ReportRefusalOrFailure(const GameWriteOutcome& outcome, const GameFiles& files, const std::string& damaged_advice);

}  // namespace vlm
