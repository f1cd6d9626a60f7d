#pragma once

#include <windows.h>

namespace vclock::win32 {

// Moves a window of the program to the virtual desktop the person is on
// (Windows 10 and later), where it is on another one: the desktop of the
// window in the foreground, which is the person's. Where there are no
// virtual desktops (Windows 7 and 8, Wine) it does nothing.
void moveToCurrentVirtualDesktop(HWND window);

}  // namespace vclock::win32
