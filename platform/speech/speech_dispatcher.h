// A voice for screen-reader users on Linux: the words the editor announces
// (platform::Announce) said through speech-dispatcher. Its client library
// (libspeechd) is loaded when the voice is switched on, so that the program
// starts and runs where it is missing; the daemon is reached as the library
// finds it (SPEECHD_ADDRESS names another socket).
#pragma once

#include <string>

namespace vlm::platform::speech {

// Loads the library and opens a connection; false, with the reason in
// *error, when either fails (the editor then runs without a voice).
bool OpenSpeechDispatcher(std::string* error);

// Says `words`, cutting off what is still being said of the words before.
void SayWithSpeechDispatcher(const std::string& words);

// Closes the connection (the library stays loaded).
void CloseSpeechDispatcher();

}  // namespace vlm::platform::speech
