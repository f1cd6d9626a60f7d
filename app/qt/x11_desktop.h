#pragma once

#include <optional>
#include <vector>

#include "app/window/placement.h"

class QWidget;

namespace vclock::qt::x11 {

// What the Qt host asks of an X11 desktop beyond Qt's own calls: the
// window manager's desktops (EWMH), the urgency hint (ICCCM) and the
// monitors as XINERAMA reports them. On another platform (Wayland), or in
// a build without xcb, each does nothing and reports nothing.

// A window not yet mapped appears on every virtual desktop while it shows,
// so on the one the person is on, whichever that is when it maps or later.
void showOnEveryDesktop(QWidget& window);

// Asks the window manager to move a mapped window to the desktop shown now,
// where it is on another one; a window that shows on every desktop stays so.
void moveToCurrentDesktop(QWidget& window);

// Whether the window manager has given a window the focus (EWMH
// _NET_ACTIVE_WINDOW); nothing where no window manager says. Qt's own idea
// can differ: a modal window shown while its owner was active counts as
// active in Qt before the window manager has decided.
std::optional<bool> isActive(QWidget& window);

// Sets or clears the urgency hint of a mapped window: taskbars and pagers
// flag the window until it is cleared.
void setUrgent(QWidget& window, bool urgent);

// The monitors XINERAMA reports, in the X screen's pixels, with the work
// area of the current desktop (_NET_WORKAREA) cut to each. XINERAMA knows
// every head: on a RandR server it is answered from RandR's monitors, and a
// server with XINERAMA heads but no RandR monitors (Xephyr +xinerama)
// answers it too. Empty where it is not active.
std::vector<Monitor> xineramaMonitors();

}  // namespace vclock::qt::x11
