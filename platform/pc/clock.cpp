/*
 * Time and waits go to the host in use, or to the system's steady clock and a plain sleep when
 * there is none.
 */
#include "platform/pc/clock.h"

#include <chrono>
#include <thread>

#include "platform/pc/host.h"

namespace vlm::platform {

std::uint64_t NowMs() {
  if (Host* host = CurrentHost()) return host->NowMs();
  using namespace std::chrono;
  static const steady_clock::time_point start = steady_clock::now();
  return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

void Delay(int milliseconds) {
  if (milliseconds <= 0) return;
  if (Host* host = CurrentHost()) {
    host->Delay(milliseconds);
    // Acts on a close request that came in during the wait.
    EndIfCloseRequested();
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace vlm::platform
