#include "platform/speech/speech_dispatcher.h"

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/os/os_module.h"

namespace vlm::platform::speech {

namespace {

// libspeechd's C interface, as its header declares it; only the few calls
// the voice needs, looked up by name.
struct Connection;
struct Address;
using OpenFunction = Connection* (*)(const char* client, const char* connection, const char* user, int mode,
                                     Address* address, int autospawn, char** error);
using SayFunction = int (*)(Connection* connection, int priority, const char* text);
using CancelFunction = int (*)(Connection* connection);
using CloseFunction = void (*)(Connection* connection);
constexpr int SingleThreaded = 0;  // SPD_MODE_SINGLE
constexpr int Autospawn = 1;       // start the daemon where none runs, as spd_open does
constexpr int TextPriority = 3;    // SPD_TEXT: each message replaces the one before

struct Library {
  SayFunction say = nullptr;
  CancelFunction cancel = nullptr;
  CloseFunction close = nullptr;
  Connection* connection = nullptr;
} library;

template <typename Function>
Function Find(void* module, const char* name) {
  return reinterpret_cast<Function>(os::ModuleFunction(module, name));
}

}  // namespace

bool OpenSpeechDispatcher(std::string* error) {
  if (library.connection != nullptr) return true;
  void* module = os::OpenModule("libspeechd.so.2", error);
  if (module == nullptr) return false;
  const auto open = Find<OpenFunction>(module, "spd_open2");
  library.say = Find<SayFunction>(module, "spd_say");
  library.cancel = Find<CancelFunction>(module, "spd_cancel");
  library.close = Find<CloseFunction>(module, "spd_close");
  if (open == nullptr || library.say == nullptr || library.cancel == nullptr || library.close == nullptr) {
    if (error != nullptr) *error = "libspeechd.so.2 lacks spd_open2, spd_say, spd_cancel or spd_close";
    return false;
  }
  // spd_open2 rather than spd_open, so that the message of a refusal is ours
  // to free. The library itself still keeps one more of its own for good
  // when it finds no daemon, so the leak checker of the sanitizer builds is
  // told to let the allocations of this one call be.
  char* refusal = nullptr;
  {
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler library_allocations;
#endif
    library.connection = open("velmarind", "main", nullptr, SingleThreaded, nullptr, Autospawn, &refusal);
  }
  if (library.connection == nullptr && error != nullptr) *error = "no speech-dispatcher to talk to";
  std::free(refusal);
  return library.connection != nullptr;
}

void SayWithSpeechDispatcher(const std::string& words) {
  if (library.connection == nullptr || words.empty()) return;
  library.cancel(library.connection);
  library.say(library.connection, TextPriority, words.c_str());
}

void CloseSpeechDispatcher() {
  if (library.connection == nullptr) return;
  library.close(library.connection);
  library.connection = nullptr;
}

}  // namespace vlm::platform::speech
