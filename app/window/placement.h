#pragma once

#include <span>

#include "app/window/geometry.h"

namespace vclock {

// One monitor of the desktop, in the desktop's pixels: all of it, and the
// part windows are placed in (without panels and docks).
struct Monitor {
    Rect area;
    Rect workArea;
};

// Where a window of `width` x `height` pixels opens so that the person finds
// it where they are: centred in the work area of the monitor that holds the
// pointer, or of the monitor nearest to it when the pointer lies on none.
// A window larger than the work area keeps its top-left corner in it, so
// its own top and left edge show. Returns the window's top-left corner;
// without monitors, the desktop's corner.
Point placeAtPointer(int width, int height, Point pointer, std::span<const Monitor> monitors);

// Where a maximised window lies on its monitor: its work area, with or
// without a frame. The taskbar and the panels stay in view, and with them
// the clock's taskbar button, whose caption tells the time; the person can
// reach their other programs without leaving the clock. (Windows would
// cover the whole monitor with a maximised window without a frame; the
// clock does not.)
Rect maximisedPlace(const Monitor& monitor);

// Where a window of `width` x `height` pixels lies on its monitor in its
// normal state: centred in the work area, its top-left corner kept in it.
Rect normalPlace(int width, int height, const Monitor& monitor);

}  // namespace vclock
