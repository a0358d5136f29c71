// Where the long-option commands take a season from: a season name (resolved
// as for every command, data/NAME.vlm), a season file, a text season, or a
// season link (velmarind:CODE or PAGE#CODE, never taken for a name or a file).
#pragma once

#include <string>

#include "season/season.h"

namespace vlm {

// data/NAME.vlm into `image` (a trailing ".vlm" of NAME taken off), or the
// built-in season for its reserved name (":1994"); false after reporting why
// not ("not found.", "is no valid *.VLM file.", as the other commands say it,
// or a name holding a folder).
bool ReadNamedSeason(const std::string& name, SeasonImage& image);

// The season of an argument written as a link (IsWrittenAsLink), and the
// name its code carries; false after reporting what is wrong with it in one line.
bool ReadLinkArgument(const std::string& argument, SeasonImage& image, std::string* name = nullptr);

// How a picture's title names a season: as given, but a link by the name its
// code carries, else "shared season".
std::string SeasonTitleOf(const std::string& argument);

// A text season from `path` ("-": standard input), its warnings reported, or
// a link's season; false after reporting what is wrong.
bool ReadTextSeasonFile(const std::string& path, SeasonImage& image);

// A link's season; the built-in season for its reserved name; a season name if data/NAME.vlm exists; else a file: a
// season file when it ends in .vlm or is 2,920 bytes holding a zero byte, a text season otherwise (read without its
// warnings: a comparison takes the values as they are).
bool ReadAnySeason(const std::string& argument, SeasonImage& image);

// What a command that would make a season file of the reserved name says.
std::string BuiltInNameRefused();

// How messages name a path: "standard input" for "-".
std::string InputName(const std::string& path);

}  // namespace vlm
