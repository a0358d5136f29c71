/*
 * Gives window tests an X server of their own, with child processes forked and reaped here, tools
 * run against it, and what it shows read back as pixels. XSession's constructor sets the display
 * name last, so that name is both the sign of success and what later calls hand on as DISPLAY or
 * to XOpenDisplay. The server must be up before the window manager starts and must outlive it. The
 * Xlib helpers each use a connection of their own for one call.
 */
#include "window/x_session.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string_view>

#include "platform/png/png_reader.h"
#include "support/test_support.h"

extern char** environ;

namespace vlm::test {

namespace {

// An empty PATH entry yields the bare program name, looked up in the current directory. `<=` lets
// a last empty entry be tried too: for "/bin:" start becomes 5, equal to the size.
bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::string dirs = path;
  std::size_t start = 0;
  while (start <= dirs.size()) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / program;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// The pointers lead into `strings`, which must outlive the result unchanged; exec needs the
// closing null as end mark.
std::vector<char*> CStrings(std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (std::string& s : strings) result.push_back(s.data());
  result.push_back(nullptr);
  return result;
}

void RedirectTo(int fd, const std::filesystem::path& path) {
  const int file = path.empty() ? open("/dev/null", O_WRONLY) : open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (file >= 0) {
    dup2(file, fd);
    close(file);
  }
}

}  // namespace

Child::~Child() { Stop(); }

// True means only that the fork worked: a failed chdir or exec shows later as exit code 126 or 127
// from Wait. argv must not be empty, and an earlier child must be stopped first, as its pid is
// overwritten.
bool Child::Start(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                  const std::filesystem::path& cwd, const std::filesystem::path& out,
                  const std::filesystem::path& err) {
  // The given variables first: the first of two entries with one name wins.
  std::vector<std::string> ordered(environment.begin(), environment.end());
  for (char** e = environ; *e != nullptr; ++e) ordered.emplace_back(*e);
  std::vector<std::string> args = argv;
  std::vector<char*> c_args = CStrings(args);
  std::vector<char*> c_env = CStrings(ordered);
  pid_ = fork();
  if (pid_ < 0) return false;
  if (pid_ == 0) {
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
    const int in = open("/dev/null", O_RDONLY);
    dup2(in, 0);
    RedirectTo(1, out);
    RedirectTo(2, err);
    execvpe(c_args[0], c_args.data(), c_env.data());
    // Unlike exit, _exit does not flush stdio buffers copied from the parent, so nothing is
    // written twice.
    _exit(127);
  }
  return true;
}

std::optional<int> Child::Wait(std::chrono::milliseconds timeout) {
  if (pid_ < 0) return std::nullopt;
  int status = 0;
  std::optional<int> code;
  const bool ended = WaitUntil(
      [&] {
        const pid_t r = waitpid(pid_, &status, WNOHANG);
        return r == pid_;
      },
      timeout);
  if (!ended) return std::nullopt;
  // Once reaped, the pid may go to another process; forgetting it keeps Signal and Stop from
  // reaching that one.
  pid_ = -1;
  if (WIFEXITED(status)) code = WEXITSTATUS(status);
  return code;
}

void Child::Signal(int signal_number) const {
  if (pid_ > 0) kill(pid_, signal_number);
}

void Child::Stop() {
  if (pid_ < 0) return;
  kill(pid_, SIGTERM);
  // Wait gives none both for a timeout and for death by SIGTERM; pid_ is still set only after a
  // timeout, so only then does SIGKILL follow.
  if (!Wait(5s).has_value() && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  pid_ = -1;
}

XSession::XSession() {
  if (!OnPath("Xvfb")) return;
  // Xvfb picks a free display number itself and writes it to the pipe, so
  // tests running side by side never collide.
  int fds[2];
  if (pipe(fds) != 0) return;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    // When the pipe end already is descriptor 3, dup2 would change nothing and the close would
    // shut the end Xvfb writes to.
    if (fds[1] != 3) {
      dup2(fds[1], 3);
      close(fds[1]);
    }
    RedirectTo(1, {});
    RedirectTo(2, {});
    execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-wr",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // With this write end closed, the read below meets end of file if Xvfb dies, instead of waiting
  // out the deadline.
  close(fds[1]);
  if (pid < 0) {
    close(fds[0]);
    return;
  }
  std::string number;
  pollfd waiting{fds[0], POLLIN, 0};
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  // Each poll lasts at most 100 ms, so the deadline is checked again. Characters are gathered up
  // to the newline: "99\n" gives display ":99".
  while (std::chrono::steady_clock::now() < deadline && poll(&waiting, 1, 100) >= 0) {
    if ((waiting.revents & (POLLIN | POLLHUP)) == 0) continue;
    char c = 0;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return;
  }
  display_ = ":" + number;
  server_pid_ = pid;
}

XSession::~XSession() {
  // Left to its own destructor, the window manager would be stopped only after the server had
  // gone.
  window_manager_.Stop();
  if (server_pid_ > 0) {
    kill(server_pid_, SIGTERM);
    waitpid(server_pid_, nullptr, 0);
  }
}

bool XSession::StartWindowManager() {
  if (!OnPath("openbox")) return false;
  if (!window_manager_.Start({"openbox"}, {"DISPLAY=" + display_}, "/")) return false;
  // A managing window manager sets _NET_SUPPORTING_WM_CHECK on the root window.
  return WaitUntil([&] {
    const RunResult r =
        RunProgram("/usr/bin/env", {"DISPLAY=" + display_, "xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}, "/");
    // The exit code is not enough, as xprop also ends with 0 when the property is not set.
    return r.exit_code == 0 && r.out.find("window id") != std::string::npos;
  });
}

bool UnderCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string_view(ci) == "true";
}

// A timeout makes `timeout` end with 124, so it comes back as none like other failures.
std::optional<std::string> XSession::Xdotool(const std::vector<std::string>& args) const {
  // Under `timeout`, so that a --sync that never matches cannot hang a test.
  std::vector<std::string> full = {"DISPLAY=" + display_, "timeout", "20", "xdotool"};
  full.insert(full.end(), args.begin(), args.end());
  const RunResult r = RunProgram("/usr/bin/env", full, "/");
  if (r.exit_code != 0) return std::nullopt;
  return r.out;
}

// `window` must begin with a number, or std::stoul throws. True says the event was sent, not that
// the window closed.
bool XSession::SendCloseRequest(const std::string& window) const {
  Display* display = XOpenDisplay(display_.c_str());
  if (display == nullptr) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = static_cast<Window>(std::stoul(window));
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(display, event.xclient.window, False, NoEventMask, &event) != 0;
  XCloseDisplay(display);
  return sent;
}

std::optional<ShownCursor> CursorShown(const XSession& x) {
  Display* display = XOpenDisplay(x.display().c_str());
  if (display == nullptr) return std::nullopt;
  int event_base = 0, error_base = 0;
  XFixesCursorImage* image =
      XFixesQueryExtension(display, &event_base, &error_base) ? XFixesGetCursorImage(display) : nullptr;
  std::optional<ShownCursor> shown;
  if (image != nullptr) {
    shown = ShownCursor{image->x, image->y, image->xhot, image->yhot, image->width, image->height, {}};
    const std::size_t count = static_cast<std::size_t>(image->width) * image->height;
    // XFixes keeps each 32-bit pixel in an unsigned long, which may be 64 bits wide, so they are
    // narrowed one by one.
    for (std::size_t i = 0; i < count; ++i) shown->pixels.push_back(static_cast<std::uint32_t>(image->pixels[i]));
    XFree(image);
  }
  XCloseDisplay(display);
  return shown;
}

// `image` must not hold more than width * height pixels, since its size sets the indices read from
// the shown cursor. Alpha must match exactly; colour is ignored where alpha is 0.
bool CursorIs(const XSession& x, const std::vector<std::uint32_t>& image, int width, int height) {
  const auto shown = CursorShown(x);
  if (!shown || shown->width != width || shown->height != height || shown->hot_x != 0 || shown->hot_y != 0) {
    return false;
  }
  for (std::size_t i = 0; i < image.size(); ++i) {
    const std::uint32_t want = image[i], got = shown->pixels[i];
    if ((want >> 24) != (got >> 24)) return false;
    if ((want >> 24) != 0 && !Near(want & 0xFFFFFF, got & 0xFFFFFF)) return false;
  }
  return true;
}

std::optional<Picture> CaptureWindow(const XSession& x, const std::string& window, const std::filesystem::path& dir) {
  const std::filesystem::path file = dir / "capture.png";
  const RunResult r =
      RunProgram("/usr/bin/env", {"DISPLAY=" + x.display(), "import", "-window", window, file.string()}, "/");
  if (r.exit_code != 0) return std::nullopt;
  return ReadPng(file);
}

// Alpha is cut off, not blended: 0x80FF0000 becomes 0xFF0000.
std::optional<Picture> ReadPng(const std::filesystem::path& path) {
  const auto png = platform::ReadPng(path.string());
  if (!png) return std::nullopt;
  Picture picture{png->width, png->height, {}};
  picture.pixels.reserve(png->argb.size());
  for (std::uint32_t argb : png->argb) picture.pixels.push_back(argb & 0xFFFFFF);
  return picture;
}

// Channels are compared apart, as signed numbers: 0x0000FF and 0x000100 are neighbours as
// integers, but their blue differs by 255, so they are not near.
bool Near(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift <= 16; shift += 8) {
    const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (d > 8 || d < -8) return false;
  }
  return true;
}

}  // namespace vlm::test
