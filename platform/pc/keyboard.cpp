#include "platform/pc/keyboard.h"

#include <array>

#include "platform/pc/host.h"
#include "platform/pc/poll.h"

namespace vlm::platform {

namespace {

// One key press as the BIOS keeps it: an ASCII code, or 0 with a scan code.
struct KeyPress {
  std::uint8_t code = 0;
  std::uint8_t scan = 0;
  std::uint8_t flags = 0;
};

// A ring of KeyBufferSize presses. The second half of an extended pair that
// ReadKey has started is held apart, so it can never be lost to a full ring.
struct KeyBuffer {
  std::array<KeyPress, KeyBufferSize> ring{};
  int head = 0;
  int count = 0;
  bool scan_pending = false;
  std::uint8_t pending_scan = 0;
  std::uint8_t flags_now = 0;
  std::uint8_t last_flags = 0;
  KeyPress last{};  // the press ReadKey took last, whole
};

KeyBuffer& Buffer() {
  static KeyBuffer buffer;
  return buffer;
}

void Push(KeyPress press) {
  KeyBuffer& b = Buffer();
  if (b.count == KeyBufferSize) return;  // the BIOS drops a key when its buffer is full
  press.flags = b.flags_now;
  b.ring[(b.head + b.count) % KeyBufferSize] = press;
  ++b.count;
}

bool Waiting() {
  const KeyBuffer& b = Buffer();
  return b.scan_pending || b.count > 0;
}

}  // namespace

bool KeyWaiting() {
  PumpHost();
  return Waiting();
}

std::uint8_t ReadKey() {
  while (!Waiting()) {
    // Without a host nothing can ever arrive; answer "no key" rather than hang.
    if (CurrentHost() == nullptr) return 0;
    PumpHost();
  }
  KeyBuffer& b = Buffer();
  if (b.scan_pending) {
    b.scan_pending = false;
    return b.pending_scan;
  }
  const KeyPress press = b.ring[b.head];
  b.head = (b.head + 1) % KeyBufferSize;
  --b.count;
  b.last_flags = press.flags;
  b.last = press;
  if (press.code == 0) {
    b.scan_pending = true;
    b.pending_scan = press.scan;
  }
  return press.code;
}

void UnreadKey() {
  KeyBuffer& b = Buffer();
  if (b.scan_pending || b.count == KeyBufferSize) return;
  b.head = (b.head + KeyBufferSize - 1) % KeyBufferSize;
  b.ring[b.head] = b.last;
  ++b.count;
}

void PushKey(std::uint8_t code) { Push({code, 0, 0}); }
void PushExtendedKey(std::uint8_t scan_code) { Push({0, scan_code, 0}); }

void ClearKeyBuffer() { Buffer() = KeyBuffer{}; }

void SetShiftFlags(std::uint8_t flags) { Buffer().flags_now = flags; }
std::uint8_t ShiftFlagsOfLastKey() { return Buffer().last_flags; }

int KeysInBuffer() { return Buffer().count + (Buffer().scan_pending ? 1 : 0); }

}  // namespace vlm::platform
