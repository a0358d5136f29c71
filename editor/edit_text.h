// The in-place line editor for names and numbers.
#pragma once

#include <string>
#include <string_view>

namespace vlm {

// `first_keys` are taken as typed before the keyboard is read (a key that
// started the entry).
std::string EditText(std::string_view initial, int x, int y, int maxLength, int textColour, int background,
                     std::string_view first_keys = {});

}  // namespace vlm
