/*
 * Keeps one pointer to the current host, null until SetHost.
 */
#include "platform/host.h"

namespace vlm::platform {

namespace {
Host* current_host = nullptr;
}

void SetHost(Host* host) { current_host = host; }
Host* CurrentHost() { return current_host; }

}  // namespace vlm::platform
