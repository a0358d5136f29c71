// What a text must pass before toml++ may parse it, for every TOML text the
// program reads (text seasons and the settings file). toml++ follows nested
// values down recursively, so a deep text (a key or table header of thousands
// of parts, or arrays and inline tables inside each other) would overflow the
// stack; and some characters outside a string lead it into undefined
// behaviour. The guard measures the nesting first and swaps those characters.
#pragma once

#include <string>
#include <string_view>

#include "season/text_tree.h"

namespace vlm::text {

// The text as toml++ may be given it: each character it cannot handle made
// its escape in a basic string (the same string), else a harmless character of
// the same length. False, with `error` at the place where the text goes
// deeper than MaxNesting of text_tree.h (parts of a table header or a key,
// arrays and inline tables together), when it does.
bool GuardTomlText(std::string_view text, std::string& safe, SyntaxError& error);

}  // namespace vlm::text
