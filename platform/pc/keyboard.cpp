#include "platform/pc/keyboard.h"

#include <array>
#include <utility>

#include "platform/pc/host.h"
#include "platform/pc/poll.h"
#include "platform/pc/transliteration.h"

namespace vlm::platform {

namespace {

// One key press as the BIOS keeps it: an ASCII code, or 0 with a scan code.
struct KeyPress {
  std::uint8_t code = 0;
  std::uint8_t scan = 0;
  std::uint8_t flags = 0;
  std::optional<std::string> character;  // typed text: the character it was typed for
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
  std::optional<std::string> last_character;
  KeyPress last{};  // the press ReadKey took last, whole
};

KeyBuffer& Buffer() {
  static KeyBuffer buffer;
  return buffer;
}

void Push(KeyPress&& press) {
  KeyBuffer& b = Buffer();
  if (b.count == KeyBufferSize) return;  // the BIOS drops a key when its buffer is full
  press.flags = b.flags_now;
  b.ring[(b.head + b.count) % KeyBufferSize] = std::move(press);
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
  KeyPress press = std::move(b.ring[b.head]);
  b.head = (b.head + 1) % KeyBufferSize;
  --b.count;
  b.last_flags = press.flags;
  b.last_character = press.character;
  if (press.code == 0) {
    b.scan_pending = true;
    b.pending_scan = press.scan;
  }
  const std::uint8_t code = press.code;
  b.last = std::move(press);
  return code;
}

void UnreadKey() {
  KeyBuffer& b = Buffer();
  if (b.scan_pending || b.count == KeyBufferSize) return;
  b.head = (b.head + KeyBufferSize - 1) % KeyBufferSize;
  b.ring[b.head] = b.last;
  ++b.count;
}

void PushKey(std::uint8_t code) { Push({code, 0, 0, std::nullopt}); }
void PushExtendedKey(std::uint8_t scan_code) { Push({0, scan_code, 0, std::nullopt}); }

std::vector<TypedKey> TypedKeysOf(std::string_view utf8) {
  std::vector<TypedKey> keys;
  for (const TextCharacter& character : CharactersOf(utf8)) {
    if (character.ascii.empty()) {
      keys.push_back({KeyBeyondFont, std::string(character.utf8)});
      continue;
    }
    for (std::size_t i = 0; i < character.ascii.size(); ++i) {
      keys.push_back({static_cast<std::uint8_t>(character.ascii[i]), i == 0 ? std::string(character.utf8) : ""});
    }
  }
  return keys;
}

void PushTypedKey(const TypedKey& key) { Push({key.code, 0, 0, key.character}); }

void PushTypedText(std::string_view utf8) {
  for (const TypedKey& key : TypedKeysOf(utf8)) PushTypedKey(key);
}

std::optional<std::string> TypedCharacterOfLastKey() { return Buffer().last_character; }

void ClearKeyBuffer() { Buffer() = KeyBuffer{}; }

void SetShiftFlags(std::uint8_t flags) { Buffer().flags_now = flags; }
std::uint8_t ShiftFlagsOfLastKey() { return Buffer().last_flags; }

int KeysInBuffer() { return Buffer().count + (Buffer().scan_pending ? 1 : 0); }

}  // namespace vlm::platform
