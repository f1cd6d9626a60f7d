#pragma once

#include <windows.h>

#include <string>

namespace vclock::win32 {

// The standard tooltip over one window, showing the text of what lies under
// the pointer; made when there is first a text to show. It is never
// activated and does not subclass the window: the mouse moves are relayed
// to it, so keys and focus stay where they were.
class ToolTip {
public:
    ToolTip() = default;
    ToolTip(const ToolTip&) = delete;
    ToolTip& operator=(const ToolTip&) = delete;

    // After a mouse move over `window` (its WM_MOUSEMOVE's wParam and
    // lParam): shows `text` there, or hides the tooltip when it is empty.
    void update(HWND window, HINSTANCE instance, const std::string& text, WPARAM wParam, LPARAM lParam);
    // Destroys the tooltip, before the window it is over goes.
    void destroy();

private:
    HWND tip_ = nullptr;
};

}  // namespace vclock::win32
