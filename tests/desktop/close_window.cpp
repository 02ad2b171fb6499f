// Asks a window to close, as a window manager does when its close button is clicked.
// usage: close_window WINDOW-ID

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[])
{
    Display* display = argc == 2 ? XOpenDisplay(nullptr) : nullptr;
    if (!display) {
        std::fputs("usage: close_window WINDOW-ID, on a display\n", stderr);
        return EXIT_FAILURE;
    }
    const Window window = std::stoul(argv[1]);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool isSent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
    XCloseDisplay(display);
    return isSent ? EXIT_SUCCESS : EXIT_FAILURE;
}
