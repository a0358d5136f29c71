// Drops files onto a window the way a file manager does on X11: the XDND
// protocol (version 5) from a window of its own, the paths offered as
// text/uri-list with their bytes percent-encoded; or text, as a browser drops
// a link, offered as text/plain.
//   xdnd_drop WINDOW PATH...      (WINDOW as xdotool prints it, in decimal)
//   xdnd_drop --text WINDOW TEXT
// Ends with 0 once the target has said it finished, 1 when it refused the
// drop, 2 on a usage error, 3 when the target did not answer within 10 s.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

std::string UriOf(const std::string& path) {
  static const char hex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  for (const unsigned char c : path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri;
}

struct Atoms {
  Atom aware, enter, position, status, drop, finished, selection, copy, uri_list, text;
  explicit Atoms(Display* d)
      : aware(XInternAtom(d, "XdndAware", False)),
        enter(XInternAtom(d, "XdndEnter", False)),
        position(XInternAtom(d, "XdndPosition", False)),
        status(XInternAtom(d, "XdndStatus", False)),
        drop(XInternAtom(d, "XdndDrop", False)),
        finished(XInternAtom(d, "XdndFinished", False)),
        selection(XInternAtom(d, "XdndSelection", False)),
        copy(XInternAtom(d, "XdndActionCopy", False)),
        uri_list(XInternAtom(d, "text/uri-list", False)),
        text(XInternAtom(d, "text/plain", False)) {}
};

void Send(Display* d, Window target, Atom type, long l0, long l1, long l2, long l3, long l4) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.display = d;
  event.xclient.window = target;
  event.xclient.message_type = type;
  event.xclient.format = 32;
  event.xclient.data.l[0] = l0;
  event.xclient.data.l[1] = l1;
  event.xclient.data.l[2] = l2;
  event.xclient.data.l[3] = l3;
  event.xclient.data.l[4] = l4;
  XSendEvent(d, target, False, NoEventMask, &event);
  XFlush(d);
}

// The next event, or false once the deadline has passed.
bool NextEvent(Display* d, Clock::time_point deadline, XEvent& event) {
  while (XPending(d) == 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd fd{ConnectionNumber(d), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left));
  }
  XNextEvent(d, &event);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool as_text = argc > 1 && std::string(argv[1]) == "--text";
  if (as_text) {
    --argc;
    ++argv;
  }
  if (argc < 3 || (as_text && argc != 3)) {
    std::fprintf(stderr, "usage: xdnd_drop WINDOW PATH... or xdnd_drop --text WINDOW TEXT\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) {
    std::fprintf(stderr, "xdnd_drop: no display\n");
    return 2;
  }
  const Window target = std::strtoul(argv[1], nullptr, 10);
  const Atoms atoms(d);
  const Window source = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
  std::string uris;
  for (int i = 2; i < argc; ++i) uris += UriOf(argv[i]) + "\r\n";
  const Atom offered = as_text ? atoms.text : atoms.uri_list;
  const std::string data = as_text ? std::string(argv[2]) : uris;
  XSetSelectionOwner(d, atoms.selection, source, CurrentTime);

  // Over the middle of the target, in root coordinates.
  XWindowAttributes attributes{};
  XGetWindowAttributes(d, target, &attributes);
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(d, target, DefaultRootWindow(d), attributes.width / 2, attributes.height / 2, &x, &y, &child);

  Send(d, target, atoms.enter, static_cast<long>(source), 5L << 24, static_cast<long>(offered), 0, 0);
  Send(d, target, atoms.position, static_cast<long>(source), 0, (static_cast<long>(x) << 16) | y, CurrentTime,
       static_cast<long>(atoms.copy));
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  bool dropped = false;
  for (XEvent event; NextEvent(d, deadline, event);) {
    if (event.type == ClientMessage && event.xclient.message_type == atoms.status && !dropped) {
      if ((event.xclient.data.l[1] & 1) == 0) {
        std::fprintf(stderr, "xdnd_drop: the window refuses the drop\n");
        return 1;
      }
      Send(d, target, atoms.drop, static_cast<long>(source), 0, CurrentTime, 0, 0);
      dropped = true;
    } else if (event.type == SelectionRequest) {
      // The target asks for the data: the list of URIs (or the text), into its property.
      const XSelectionRequestEvent& request = event.xselectionrequest;
      XEvent reply{};
      reply.xselection.type = SelectionNotify;
      reply.xselection.requestor = request.requestor;
      reply.xselection.selection = request.selection;
      reply.xselection.target = request.target;
      reply.xselection.time = request.time;
      reply.xselection.property = None;
      if (request.target == offered) {
        XChangeProperty(d, request.requestor, request.property, offered, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
        reply.xselection.property = request.property;
      }
      XSendEvent(d, request.requestor, False, NoEventMask, &reply);
      XFlush(d);
    } else if (event.type == ClientMessage && event.xclient.message_type == atoms.finished) {
      XCloseDisplay(d);
      return 0;
    }
  }
  std::fprintf(stderr, "xdnd_drop: no answer from the window\n");
  return 3;
}
