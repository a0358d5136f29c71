// The in-place line editor for names and numbers.
#pragma once

#include <string>
#include <string_view>

namespace vlm {

std::string EditText(std::string_view initial, int x, int y, int maxLength, int textColour, int background);

}  // namespace vlm
