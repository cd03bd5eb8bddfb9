// The name that desktops read from the game's window. The library names only the managed window
// it makes at start-up; its full-screen modes show the picture in an override-redirect window
// of their own that carries no name, so a dock or task switcher could not match it to the menu
// entry's StartupWMClass. The same properties go on whichever window the library maps.
#include <unistd.h>

#include <climits>

#include "shell/shell.h"

// After allegro.h, as the library asks.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <xalleg.h>
// XLOCK and XUNLOCK: the library's own lock on its X connection, which its input thread takes.
#include <allegro/platform/aintunix.h>

static void name_one_window(Display *display, Window window) {
    char name[] = "plinth";
    XClassHint hint = {name, name};
    XSetClassHint(display, window, &hint);
    XStoreName(display, window, name);
    // _NET_WM_PID is only meaningful with the machine that the process runs on.
    char host[HOST_NAME_MAX + 1] = "";
    if (gethostname(host, sizeof host) == 0) {
        host[HOST_NAME_MAX] = '\0';
        char *hosts[] = {host};
        XTextProperty machine;
        if (XStringListToTextProperty(hosts, 1, &machine)) {
            XSetWMClientMachine(display, window, &machine);
            XFree(machine.value);
        }
    }
    const unsigned long pid = static_cast<unsigned long>(getpid());
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char *>(&pid), 1);
}

void name_the_window() {
    if (!_xwin.display) return;
    XLOCK();
    for (Window w : {_xwin.fs_window, _xwin.wm_window, _xwin.window})
        if (w != None) name_one_window(_xwin.display, w);
    XFlush(_xwin.display);
    XUNLOCK();
}
