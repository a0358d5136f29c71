#include "platform/pc/host.h"

namespace vlm::platform {

namespace {
Host* current_host = nullptr;
bool close_requested = false;
CloseGuard close_guard = nullptr;
}  // namespace

void RequestClose() { close_requested = true; }

bool TakeCloseRequest() {
  const bool requested = close_requested;
  close_requested = false;
  return requested;
}

void SetCloseGuard(CloseGuard guard) { close_guard = guard; }

void EndIfCloseRequested() {
  if (!close_requested || (close_guard != nullptr && close_guard())) return;
  close_requested = false;
  throw WindowClosed();
}

void SetHost(Host* host) { current_host = host; }
Host* CurrentHost() { return current_host; }

}  // namespace vlm::platform
