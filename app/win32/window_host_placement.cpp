// WindowHost: where the window lies on the desktop, in which state, and at
// which density. The core decides each place (app/window/placement.h);
// this asks Windows for the monitors and puts the window there.
#include <vector>

#include "app/win32/win_runtime.h"
#include "app/win32/window_host.h"
#include "app/window/placement.h"

namespace vclock::win32 {
namespace {

Rect rectOf(const RECT& r) { return {r.left, r.top, r.right - r.left, r.bottom - r.top}; }

Monitor monitorOf(const MONITORINFO& info) { return {rectOf(info.rcMonitor), rectOf(info.rcWork)}; }

// Every monitor with its work area, the primary one first.
std::vector<Monitor> monitors() {
    std::vector<Monitor> found;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR handle, HDC, LPRECT, LPARAM list) -> BOOL {
            MONITORINFO info{};
            info.cbSize = sizeof(info);
            if (!GetMonitorInfoW(handle, &info)) return TRUE;
            auto& all = *reinterpret_cast<std::vector<Monitor>*>(list);
            if (info.dwFlags & MONITORINFOF_PRIMARY) {
                all.insert(all.begin(), monitorOf(info));
            } else {
                all.push_back(monitorOf(info));
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

}  // namespace

void WindowHost::placeAtPointer() {
    POINT pointer{};
    GetCursorPos(&pointer);
    const Point at = vclock::placeAtPointer(normalSize_.cx, normalSize_.cy, {pointer.x, pointer.y}, monitors());
    SetWindowPos(hwnd_, nullptr, at.x, at.y, normalSize_.cx, normalSize_.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowHost::place(WindowState state) {
    // Maximised is placed by hand (maximisedPlace): a frameless window shows
    // the same either way, and the platform's own maximise is left undone by
    // Wine where no window manager runs.
    shownState_ = state;
    placing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{placing_};
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTOPRIMARY), &info)) return;
    const Monitor on = monitorOf(info);
    const Rect r = state == WindowState::Normal ? normalPlace(normalSize_.cx, normalSize_.cy, on) : maximisedPlace(on);
    SetWindowPos(hwnd_, nullptr, r.left, r.top, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowHost::applyDpi(int dpi) {
    buffer_.setScale(Scale(dpi));
    const Scale& scale = buffer_.scale();
    RECT frame{0, 0, scale.toDevice(twipsToPixels(window_->clientWidth())),
               scale.toDevice(twipsToPixels(window_->clientHeight()))};
    AdjustWindowRectEx(&frame, styleOf(*window_), FALSE, extendedStyleOf(*window_));
    normalSize_ = {frame.right - frame.left, frame.bottom - frame.top};
    controls_.applyDensity(fonts_, scale);
    cursorIcon_ = nullptr;  // the pointer is made again at the new size
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void WindowHost::dpiChanged(int dpi, const RECT& suggested) {
    applyDpi(dpi);
    if (IsIconic(hwnd_)) return;
    if (shownState_ == WindowState::Normal) {
        SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                     suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        place(shownState_);  // on the monitor it is now on
    }
}

void WindowHost::windowStateChanged() {
    if (!followingPlatform_) applyWindowState();
}

void WindowHost::applyWindowState() {
    if (!hwnd_ || !IsWindowVisible(hwnd_)) return;  // show() takes the state along
    const WindowState state = window_->windowState();
    if (state == WindowState::Minimized) {
        ShowWindow(hwnd_, SW_MINIMIZE);
        return;
    }
    if (IsIconic(hwnd_)) ShowWindow(hwnd_, SW_RESTORE);
    place(state);
}

void WindowHost::followPlatformState(WPARAM sizeKind) {
    // The user minimises and restores through the taskbar; the window says
    // which state it shows again, and Windows has restored its place already.
    if (placing_ || runtime_.ended() || closed()) return;
    followingPlatform_ = true;
    runtime_.dispatch([&] { window_->minimizedByPlatform(sizeKind == SIZE_MINIMIZED); });
    followingPlatform_ = false;
}

}  // namespace vclock::win32
