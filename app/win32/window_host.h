#pragma once

#include <windows.h>


#include "app/win32/accessible_window.h"
#include "app/win32/back_buffer_painter.h"
#include "app/win32/font_cache.h"
#include "app/win32/key_routing.h"
#include "app/win32/native_controls.h"
#include "app/win32/tool_tip.h"
#include "app/window/window.h"

namespace vclock::win32 {

class WinRuntime;

// One core window on screen: the native window and its controls, the back
// buffer it paints through, and the translation of Windows messages into
// the window model. Its parts, by concern: window_host.cpp (the window, its
// view of the core window, focus and pointer), window_host_placement.cpp
// (place, state and density), window_host_procedure.cpp (the window
// procedure, painting and the mouse), and beside it NativeControls,
// KeyRouting and ToolTip. Once its window unloads (or is destroyed) the
// host lets go of it: the native window stays, hidden, until the runtime
// drops the host, and what still comes to it is left to the system.
class WindowHost final : public WindowView {
public:
    // Creates the native window, hidden. `owner` is null for a top-level
    // window; a dialog is owned by the window it shows over.
    WindowHost(WinRuntime& runtime, Window& window, HWND owner);
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;
    ~WindowHost() override;

    // Registers the window class, once COM runs on the calling thread.
    static void registerClass(HINSTANCE instance);

    // The core window shown here; null once it has unloaded.
    Window* window() const { return window_; }
    HWND hwnd() const { return hwnd_; }
    bool closed() const { return window_ == nullptr; }
    WinRuntime& runtime() const { return runtime_; }
    // Whether a message is for this window or one of its controls.
    bool isOurs(HWND target) const;

    // Shows the window, and gives the focus to the control the window says;
    // at the pointer, and brought to the person, where the window says.
    void show();
    // A key message for this window or one of its controls, before it is
    // translated or dispatched: the window decides what the key does
    // (Window::keyTyped), ahead of the control. True when the message has
    // been dealt with; false when it is not a key of this window.
    bool routeKey(MSG& message) { return keys_.routeKey(message); }
    // A mouse press on this window or one of its controls that the window's
    // guard does not admit: it goes nowhere.
    bool swallowsPress(const MSG& message) { return keys_.swallowsPress(message); }

    // WindowView
    void invalidate(const Rect& area) override;
    void invalidateAreas(std::span<const Rect> areas) override;
    void captionChanged() override;
    void windowStateChanged() override;
    void controlChanged(Element& element) override;
    std::string fieldText(const Element& element) override;
    void pointerChanged() override;
    void focusRequested(Element& element, FocusCause cause) override;
    void unloaded() override;
    void forwardRequested() override;

private:
    // A screen reader's press of an element (lParam), run from the queue as a click is.
    static constexpr UINT kPressMessage = WM_APP + 1;

    static DWORD styleOf(const Window& window);
    static DWORD extendedStyleOf(const Window& window);
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    // Sizes the window, its controls and its painting for a screen density;
    // the face is scaled uniformly from the design's 96 DPI.
    void applyDpi(int dpi);
    void dpiChanged(int dpi, const RECT& suggested);
    void paint();
    // Paints one area of the client, in device pixels, into the back buffer
    // and copies it to the device context.
    void paintArea(HDC dc, const Rect& device);
    void mouse(UINT message, WPARAM wParam, LPARAM lParam);
    void trackLeaving();
    // Whether a shown native control lies in any of the client areas.
    bool nativeControlIn(std::span<const Rect> areas) const;
    // Asks the window system to paint the areas (WM_PAINT).
    void invalidateRegion(std::span<const Rect> areas);
    bool updateCursor();
    void updateIcons();
    void applyWindowState();
    void place(WindowState state);
    // Centred on the monitor that holds the pointer (placeAtPointer).
    void placeAtPointer();
    // On top of other programs' windows, in the foreground where Windows
    // allows it; else the owner's taskbar button flashes until the person
    // comes to it.
    void bringToPerson();
    // Flashes the taskbar button of flashing_ as `how` says (FlashWindowEx).
    void flash(DWORD how);
    void followPlatformState(WPARAM sizeKind);

    WinRuntime& runtime_;
    Window* window_;
    FontCache fonts_;
    BackBufferPainter buffer_;
    HWND hwnd_ = nullptr;
    NativeControls controls_;
    KeyRouting keys_;
    ToolTip toolTip_;
    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
    HCURSOR cursor_ = nullptr;
    const Icon* cursorIcon_ = nullptr;
    AccessibleWindow* accessible_ = nullptr;  // shared with screen readers, which may hold it longer
    bool followingPlatform_ = false;  // a state change that came from the platform
    bool placing_ = false;            // sizes during place() are ours, not the user's
    bool trackingLeave_ = false;      // WM_MOUSELEAVE is asked for
    WindowState shownState_ = WindowState::Normal;  // the state it was last placed in
    SIZE normalSize_{};
    HWND flashing_ = nullptr;  // the window whose taskbar button flashes for this one
};

}  // namespace vclock::win32
