// SPDX-License-Identifier: GPL-3.0-or-later
// Prints a line "bell" for every bell rung on the X display, so that a test typing into the
// real program through the X server can count its beeps. The beep reaches the server as a
// bell request whether or not the machine has a speaker; XKB reports each one.

#include <X11/XKBlib.h>

#include <cstdio>

int main() {
    int event = 0;
    int error = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    int reason = 0;
    Display* display = XkbOpenDisplay(nullptr, &event, &error, &major, &minor, &reason);
    if (display == nullptr) {
        std::fprintf(stderr, "bell_counter: cannot open the display with XKB\n");
        return 1;
    }
    XkbSelectEvents(display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XEvent received;
        XNextEvent(display, &received);
        if (received.type == event &&
            reinterpret_cast<XkbAnyEvent*>(&received)->xkb_type == XkbBellNotify) {
            std::printf("bell\n");
            std::fflush(stdout);
        }
    }
}
