// What the text-mode commands share: reading an argument of the command line,
// and reporting an error.
#pragma once

#include <string>
#include <vector>

namespace vlm {

// Argument `index` of the command line; a missing one reads as empty text.
std::string Argument(const std::vector<std::string>& args, std::size_t index);

// "Error: " and the text on one line, one key, and exit code 1: a reported
// error is a failure, so scripts can tell it from success.
int ReportError(const std::string& text);
// The same with a second line under it that says what to do ("The folder ...
// must be writable ..."); none when `note` is empty.
int ReportError(const std::string& text, const std::string& note);

// Sets SeasonPath from the season name in argument `index` (a trailing ".vlm"
// taken off). False after reporting a name that holds a folder or "..".
bool TakeSeasonPath(const std::vector<std::string>& args, std::size_t index);

}  // namespace vlm
