#pragma once

#include <windows.h>

namespace vclock::win32 {

class WindowHost;

// The keys and mouse presses of one hosted window and its controls, taken
// before they are translated or dispatched: the window's guard admits them
// or not (Window::admitsKey, admitsPress), and the window decides what a
// typed key does (Window::keyTyped) ahead of the control that has the
// focus, so a key the window takes never presses a button.
class KeyRouting {
public:
    explicit KeyRouting(WindowHost& host) : host_(host) {}

    // True when the key message has been dealt with; false when it is not
    // a key of this window.
    bool routeKey(MSG& message);
    // A mouse press the window's guard does not admit: it goes nowhere.
    bool swallowsPress(const MSG& message);

private:
    // The character of a WM_CHAR, put together from UTF-16 halves; 0
    // while only the first half of a pair has come.
    char32_t characterOf(const MSG& message);
    // Hands a typed key to the window; true when the control must not get it.
    bool keyToWindow(char32_t key, bool shift);
    // Whether the window's guard admits a key press.
    bool admitsKey(bool autoRepeat);

    WindowHost& host_;
    wchar_t highSurrogate_ = 0;
};

}  // namespace vclock::win32
