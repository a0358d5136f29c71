// The usage page.
#pragma once

namespace vlm {

// Writes the usage page (first column in white, the rest in light grey), then
// "hit any key to continue" on row 25, and waits for one key.
void ShowUsage();

}  // namespace vlm
