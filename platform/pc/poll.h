// The one place where the program's polls of the mouse and the keyboard reach
// the host, so that an idle program lets the host block briefly.
#pragma once

namespace vlm::platform {

// Pumps the host's events (Host::Poll). The host is told whether the poll
// before this one brought anything new, so that a program that polls in a
// tight loop without anything happening yields the processor. Without a host
// (text mode) it does nothing.
void PumpHost();

// Forgets what the last poll found (for a fresh start of the machine).
void ResetPolling();

}  // namespace vlm::platform
