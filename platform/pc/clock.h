// Time as the program sees it: milliseconds since start, and waits that keep
// the window alive.
#pragma once

#include <cstdint>

namespace vlm::platform {

std::uint64_t NowMs();
void Delay(int milliseconds);

}  // namespace vlm::platform
