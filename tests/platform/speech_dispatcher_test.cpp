// The voice through speech-dispatcher: the words reach a stand-in SSIP server
// on a socket of the test's own (named by SPEECHD_ADDRESS), which answers as
// the daemon does and keeps every line the client library sent it.
#ifndef _WIN32
#include "platform/speech/speech_dispatcher.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "support/test_support.h"

namespace vlm::platform::speech {
namespace {

// SSIP's commands are blind to letter case.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Answers one client line by line: SPEAK takes text up to a line of one dot.
class StandInServer {
 public:
  explicit StandInServer(const std::string& path) {
    listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    bound_ = bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 && listen(listener_, 1) == 0;
    if (bound_) thread_ = std::thread([this] { Serve(); });
  }
  ~StandInServer() {
    shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    close(listener_);
  }
  bool Bound() const { return bound_; }
  // Every line received, without its CR LF; complete once the client has closed.
  std::vector<std::string> Lines() {
    if (thread_.joinable()) thread_.join();
    return lines_;
  }

 private:
  void Serve() {
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    std::string pending;
    bool in_text = false;
    char buffer[512];
    for (ssize_t n; (n = read(client, buffer, sizeof(buffer))) > 0;) {
      pending.append(buffer, static_cast<std::size_t>(n));
      for (std::size_t end; (end = pending.find("\r\n")) != std::string::npos;) {
        const std::string line = pending.substr(0, end);
        pending.erase(0, end + 2);
        lines_.push_back(line);
        const std::string answer = AnswerTo(line, in_text);
        if (!answer.empty() && write(client, answer.data(), answer.size()) < 0) break;
      }
    }
    close(client);
  }
  static std::string AnswerTo(const std::string& text, bool& in_text) {
    if (in_text) {
      if (text != ".") return "";
      in_text = false;
      return "225-1\r\n225 OK MESSAGE QUEUED\r\n";
    }
    const std::string line = Upper(text);
    if (line == "SPEAK") {
      in_text = true;
      return "230 OK RECEIVING DATA\r\n";
    }
    if (line.starts_with("SET SELF CLIENT_NAME")) return "208 OK CLIENT NAME SET\r\n";
    if (line.starts_with("HISTORY GET CLIENT_ID")) return "240-1\r\n240 OK CLIENT ID SENT\r\n";
    if (line.starts_with("CANCEL")) return "213 OK CANCELED\r\n";
    if (line.starts_with("QUIT")) return "231 HAPPY HACKING\r\n";
    return "200 OK\r\n";
  }

  int listener_ = -1;
  bool bound_ = false;
  std::thread thread_;
  std::vector<std::string> lines_;
};

TEST(SpeechDispatcher, SaysTheWordsAsTextThatReplacesTheWordsBefore) {
  const test::TempDir dir;
  const std::string socket_path = (dir / "speechd.sock").string();
  StandInServer server(socket_path);
  ASSERT_TRUE(server.Bound());
  const test::ScopedVariable address("SPEECHD_ADDRESS", "unix_socket:" + socket_path);
  std::string error;
  ASSERT_TRUE(OpenSpeechDispatcher(&error)) << error;
  SayWithSpeechDispatcher("Team 3, Williams: horsepower 760");
  SayWithSpeechDispatcher("");  // nothing to say
  SayWithSpeechDispatcher("Palette colour 42 of 256");
  CloseSpeechDispatcher();
  SayWithSpeechDispatcher("after the close: not sent");
  const std::vector<std::string> lines = server.Lines();
  std::vector<std::string> commands;  // in capitals
  for (const std::string& line : lines) commands.push_back(Upper(line));
  const auto count = [&](const std::string& wanted) { return std::count(commands.begin(), commands.end(), wanted); };
  EXPECT_EQ(commands.front().rfind("SET SELF CLIENT_NAME ", 0), 0u);
  EXPECT_NE(commands.front().find(":VELMARIND:MAIN"), std::string::npos);
  EXPECT_EQ(count("SET SELF PRIORITY TEXT"), 2);
  EXPECT_EQ(count("CANCEL SELF"), 2) << "each message cuts off the one before";
  // Each text goes once, between SPEAK and a line of one dot.
  const auto first = std::find(lines.begin(), lines.end(), "Team 3, Williams: horsepower 760");
  const auto second = std::find(lines.begin(), lines.end(), "Palette colour 42 of 256");
  ASSERT_NE(first, lines.end());
  ASSERT_NE(second, lines.end());
  EXPECT_EQ(Upper(*(first - 1)), "SPEAK");
  EXPECT_EQ(*(first + 1), ".");
  EXPECT_EQ(Upper(*(second - 1)), "SPEAK");
  EXPECT_LT(first, second);
  EXPECT_EQ(count("SPEAK"), 2) << "the empty words are not sent";
  EXPECT_EQ(count("AFTER THE CLOSE: NOT SENT"), 0);
}

// Without a daemon to reach the voice is refused with a reason, and saying
// words then does nothing.
TEST(SpeechDispatcher, RefusedWithoutADaemon) {
  const test::TempDir dir;
  const test::ScopedVariable address("SPEECHD_ADDRESS", "unix_socket:" + (dir / "none.sock").string());
  std::string error;
  EXPECT_FALSE(OpenSpeechDispatcher(&error));
  EXPECT_FALSE(error.empty());
  SayWithSpeechDispatcher("nobody hears this");
}

}  // namespace
}  // namespace vlm::platform::speech
#endif
