// Puts the whole emulated machine back as it is when the program starts: video
// memory, DAC and mode, the mouse driver, the key buffer, and no host. Lets
// tests run the program several times in one process.
#pragma once

namespace vlm::platform {

void ResetMachine();

}  // namespace vlm::platform
