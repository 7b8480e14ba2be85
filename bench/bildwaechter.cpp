// The screen watcher of the on-screen benchmark (bench/bildschirm.ts): it watches one X
// window and writes, one line each, when a key press reached the window and when the window's
// pixels changed, so the benchmark can tell how long a key takes to show on the screen.
//
//   bildwaechter <window id>
//
//   k <microseconds> <keycode>       a key was pressed (the X server's raw key event)
//   d <microseconds> <x> <y> <w> <h> a rectangle of the window was drawn anew
//
// Times are CLOCK_MONOTONIC, the clock node's process.hrtime reads. Key presses and damage
// come over the same connection in the order the X server saw them, so a drawing that
// follows a key press in this output really happened after it.
// The end of standard input ends the watcher.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

long long nowMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

struct DisplayClose {
  void operator()(Display* d) const { XCloseDisplay(d); }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bildwaechter <window id>\n");
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  std::unique_ptr<Display, DisplayClose> display(XOpenDisplay(nullptr));
  if (!display) {
    std::fprintf(stderr, "bildwaechter: cannot open the display\n");
    return 1;
  }
  int damage_event = 0, damage_error = 0;
  if (!XDamageQueryExtension(display.get(), &damage_event, &damage_error)) {
    std::fprintf(stderr, "bildwaechter: the X server has no Damage extension\n");
    return 1;
  }
  // GTK takes its keys through XInput 2, and the X server then delivers no core key event
  // to anyone; raw key events on the root window reach every client that asks for them.
  int xi_opcode = 0, xi_event = 0, xi_error = 0;
  if (!XQueryExtension(display.get(), "XInputExtension", &xi_opcode, &xi_event, &xi_error)) {
    std::fprintf(stderr, "bildwaechter: the X server has no XInput extension\n");
    return 1;
  }
  unsigned char mask_bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(mask_bits, XI_RawKeyPress);
  XIEventMask mask{XIAllMasterDevices, sizeof(mask_bits), mask_bits};
  XISelectEvents(display.get(), DefaultRootWindow(display.get()), &mask, 1);
  const Damage damage = XDamageCreate(display.get(), window, XDamageReportRawRectangles);
  XSync(display.get(), False);
  std::puts("bereit");
  std::fflush(stdout);

  pollfd quellen[2] = {{ConnectionNumber(display.get()), POLLIN, 0}, {0, POLLIN, 0}};
  for (;;) {
    while (XPending(display.get()) > 0) {
      XEvent event{};
      XNextEvent(display.get(), &event);
      const long long t = nowMicroseconds();
      if (event.type == GenericEvent && event.xcookie.extension == xi_opcode &&
          XGetEventData(display.get(), &event.xcookie)) {
        if (event.xcookie.evtype == XI_RawKeyPress) {
          const auto* raw = static_cast<const XIRawEvent*>(event.xcookie.data);
          std::printf("k %lld %d\n", t, raw->detail);
        }
        XFreeEventData(display.get(), &event.xcookie);
      } else if (event.type == damage_event + XDamageNotify) {
        const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(event);
        std::printf("d %lld %d %d %d %d\n", t, d.area.x, d.area.y, d.area.width, d.area.height);
      }
    }
    std::fflush(stdout);
    if (poll(quellen, 2, -1) < 0 && errno != EINTR)
      break;
    if ((quellen[1].revents & (POLLIN | POLLHUP)) != 0)
      break;
  }
  XDamageDestroy(display.get(), damage);
  return 0;
}
