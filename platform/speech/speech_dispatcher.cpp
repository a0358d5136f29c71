#include "platform/speech/speech_dispatcher.h"

#include "platform/os/os_module.h"

namespace vlm::platform::speech {

namespace {

// libspeechd's C interface, as its header declares it; only the few calls
// the voice needs, looked up by name.
struct Connection;
using OpenFunction = Connection* (*)(const char* client, const char* connection, const char* user, int mode);
using SayFunction = int (*)(Connection* connection, int priority, const char* text);
using CancelFunction = int (*)(Connection* connection);
using CloseFunction = void (*)(Connection* connection);
constexpr int SingleThreaded = 0;  // SPD_MODE_SINGLE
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
  const auto open = Find<OpenFunction>(module, "spd_open");
  library.say = Find<SayFunction>(module, "spd_say");
  library.cancel = Find<CancelFunction>(module, "spd_cancel");
  library.close = Find<CloseFunction>(module, "spd_close");
  if (open == nullptr || library.say == nullptr || library.cancel == nullptr || library.close == nullptr) {
    if (error != nullptr) *error = "libspeechd.so.2 lacks spd_open, spd_say, spd_cancel or spd_close";
    return false;
  }
  library.connection = open("velmarind", "main", nullptr, SingleThreaded);
  if (library.connection == nullptr && error != nullptr) *error = "no speech-dispatcher to talk to";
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
