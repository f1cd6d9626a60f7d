#include "app/win32/window_host.h"

#include <commctrl.h>

#include "app/pointer/pointer_image.h"
#include "app/win32/monitor_density.h"
#include "app/win32/virtual_desktop.h"
#include "app/win32/win_icons.h"
#include "app/win32/win_runtime.h"
#include "app/win32/win_text.h"

namespace vclock::win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"VordaneClockWindow";

}  // namespace

DWORD WindowHost::styleOf(const Window& window) {
    if (window.isDialog()) return WS_POPUP | WS_DLGFRAME | (window.hasTitleBar() ? WS_CAPTION | WS_SYSMENU : 0);
    // No frame and no title bar; the system menu and the boxes still let the
    // taskbar button minimise and restore it and the close key close it.
    return WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
}

DWORD WindowHost::extendedStyleOf(const Window& window) {
    return (window.showInTaskbar() ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW) | (window.isDialog() ? WS_EX_DLGMODALFRAME : 0);
}

void WindowHost::registerClass(HINSTANCE instance) {
    // Screen readers reach the windows through COM (Active Accessibility),
    // on the thread that runs them. Should it fail, they get the system's
    // own objects, and nothing else changes.
    (void)CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // The tooltip's window class.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    // A device context of its own, kept between paints: under Wine a fresh
    // one selects its font anew each paint, which reads the X resource
    // files every time.
    wc.style = CS_DBLCLKS | CS_OWNDC;
    wc.lpfnWndProc = &WindowHost::procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kWindowClass;
    RegisterClassExW(&wc);
}

WindowHost::WindowHost(WinRuntime& runtime, Window& window, HWND owner)
    : runtime_(runtime), window_(&window), buffer_(fonts_), keys_(*this) {
    CreateWindowExW(extendedStyleOf(window), kWindowClass, toWide(window.caption()).c_str(), styleOf(window), 0, 0, 0,
                    0, owner, nullptr, runtime.instance(), this);
    if (!hwnd_) return;
    updateIcons();
    controls_.create(hwnd_, window, runtime.instance());
    applyDpi(windowDpi(hwnd_));
    SetWindowPos(hwnd_, nullptr, 0, 0, normalSize_.cx, normalSize_.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    accessible_ = new AccessibleWindow(hwnd_, window, buffer_.scale(), [hwnd = hwnd_](Element& element) {
        PostMessageW(hwnd, kPressMessage, 0, reinterpret_cast<LPARAM>(&element));
    });
    window_->setView(this);
}

WindowHost::~WindowHost() {
    if (window_ && window_->view() == this) window_->setView(nullptr);
    if (hwnd_) {
        controls_.forgetNames();
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        toolTip_.destroy();
        DestroyWindow(hwnd_);
    }
    if (accessible_) {
        accessible_->detach();
        accessible_->Release();
    }
    if (bigIcon_) DestroyIcon(bigIcon_);
    if (smallIcon_) DestroyIcon(smallIcon_);
    if (cursor_) DestroyCursor(cursor_);
}

void WindowHost::show() {
    if (!hwnd_) return;
    const WindowState state = window_->windowState();
    if (window_->opensAtPointer()) {
        placeAtPointer();
    } else if (state != WindowState::Minimized) {
        place(state);
    }
    ShowWindow(hwnd_, state == WindowState::Minimized ? SW_SHOWMINIMIZED : SW_SHOWNORMAL);
    UpdateWindow(hwnd_);
    if (window_->focus()) focusRequested(*window_->focus(), FocusCause::Program);
    if (window_->demandsAttention()) bringToPerson();
    if (accessible_) accessible_->announceShown();
}

void WindowHost::bringToPerson() {
    // Above every other program's window for as long as it shows, so that it
    // is in front when the person comes, whether or not it has the focus.
    SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    HWND owner = GetWindow(hwnd_, GW_OWNER);
    moveToCurrentVirtualDesktop(owner);
    moveToCurrentVirtualDesktop(hwnd_);
    // Windows gives a program in the background the foreground only in some
    // cases (it was the last to get input, or was allowed by the one in
    // front); refused, it flashes the taskbar button of the owner, as the
    // window itself has none, until the person brings it to the front.
    if (SetForegroundWindow(hwnd_) && GetForegroundWindow() == hwnd_) return;
    flashing_ = owner ? owner : hwnd_;
    flash(FLASHW_ALL | FLASHW_TIMERNOFG);
}

void WindowHost::flash(DWORD how) {
    FLASHWINFO info{sizeof(info), flashing_, how, 0, 0};
    FlashWindowEx(&info);
    if (how == FLASHW_STOP) flashing_ = nullptr;
}

void WindowHost::forwardRequested() {
    if (!hwnd_) return;
    // The state is the window's already: restored if it was minimised. A
    // window shown over it (the notice, a message box) comes along in front.
    HWND front = GetLastActivePopup(hwnd_);
    SetForegroundWindow(hwnd_);
    if (front && front != hwnd_) SetForegroundWindow(front);
}

void WindowHost::invalidate(const Rect& area) {
    if (!hwnd_) return;
    const Rect device = buffer_.scale().toDevice(area);
    const RECT r{device.left, device.top, device.right(), device.bottom()};
    InvalidateRect(hwnd_, &r, FALSE);
}

void WindowHost::invalidateAreas(std::span<const Rect> areas) {
    // A run's areas are painted at once, through the window's own device
    // context: the way round by WM_PAINT asks the window system for the
    // update region, the caret and the visible region every time (under
    // Wine eight requests of its server a tick, where this makes none).
    // Windows paints a native control over its parent only on that way
    // round, so it is kept where a control lies in the areas.
    if (!hwnd_) return;
    HDC dc = nativeControlIn(areas) ? nullptr : GetDC(hwnd_);
    if (!dc) {
        invalidateRegion(areas);
        return;
    }
    for (const Rect& area : areas) paintArea(dc, buffer_.scale().toDevice(area));
    ReleaseDC(hwnd_, dc);
}

bool WindowHost::nativeControlIn(std::span<const Rect> areas) const {
    for (const NativeControls::Control& control : controls_.all()) {
        if (!control.element->shown()) continue;
        const Rect place = buffer_.scale().toDevice(control.element->visibleRect());
        for (const Rect& area : areas) {
            if (!intersect(buffer_.scale().toDevice(area), place).empty()) return true;
        }
    }
    return false;
}

void WindowHost::invalidateRegion(std::span<const Rect> areas) {
    // One request of the window system for them all; a region is built
    // in the program's own memory.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    HRGN part = CreateRectRgn(0, 0, 0, 0);
    if (!region || !part) {
        if (region) DeleteObject(region);
        if (part) DeleteObject(part);
        for (const Rect& area : areas) invalidate(area);
        return;
    }
    for (const Rect& area : areas) {
        const Rect device = buffer_.scale().toDevice(area);
        SetRectRgn(part, device.left, device.top, device.right(), device.bottom());
        CombineRgn(region, region, part, RGN_OR);
    }
    InvalidateRgn(hwnd_, region, FALSE);
    DeleteObject(part);
    DeleteObject(region);
}

void WindowHost::captionChanged() {
    if (hwnd_) SetWindowTextW(hwnd_, toWide(window_->caption()).c_str());
}

void WindowHost::controlChanged(Element& element) { controls_.sync(element, buffer_.scale()); }

std::string WindowHost::fieldText(const Element& element) { return controls_.text(element); }

void WindowHost::focusRequested(Element& element, FocusCause cause) {
    // An element the core paints takes the window's own focus, which is
    // not taken from another window: it comes as the window becomes active.
    if (!hwnd_) return;
    HWND control = controls_.handleOf(element);
    HWND target = control ? control : hwnd_;
    // Native buttons draw their focus rectangle where the window shows the
    // focus cue, and only there (the window's keyboard cues state).
    SendMessageW(hwnd_, WM_CHANGEUISTATE, MAKEWPARAM(window_->focusCueShown() ? UIS_CLEAR : UIS_SET, UISF_HIDEFOCUS), 0);
    if (target == hwnd_ && GetActiveWindow() != hwnd_) return;
    SetFocus(target);
    if (target == hwnd_ && accessible_) accessible_->announceFocus(element);
    if (target != hwnd_ && element.kind() == ElementKind::TextField && cause == FocusCause::Keyboard)
        SendMessageW(target, EM_SETSEL, 0, -1);
}

void WindowHost::pointerChanged() {
    cursorIcon_ = nullptr;  // the icon behind the cached cursor may be gone
    POINT at;
    if (hwnd_ && GetCursorPos(&at) && (WindowFromPoint(at) == hwnd_ || GetCapture() == hwnd_)) updateCursor();
}

bool WindowHost::updateCursor() {
    POINT at;
    if (!GetCursorPos(&at)) return false;
    ScreenToClient(hwnd_, &at);
    const Icon* icon = window_->pointerAt(buffer_.scale().toDesign(Point{at.x, at.y}));
    if (!icon) {
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        return true;
    }
    if (icon != cursorIcon_ || !cursor_) {
        const PictureHandle picture = pointerImage(*icon, buffer_.scale());
        HCURSOR made = picture ? createCursor(*picture) : nullptr;
        if (!made) {
            SetCursor(LoadCursorW(nullptr, IDC_ARROW));
            return true;
        }
        SetCursor(made);
        if (cursor_) DestroyCursor(cursor_);
        cursor_ = made;
        cursorIcon_ = icon;
        return true;
    }
    SetCursor(cursor_);
    return true;
}

void WindowHost::updateIcons() {
    if (!window_->icon()) return;
    bigIcon_ = createIcon(*window_->icon(), GetSystemMetrics(SM_CXICON));
    smallIcon_ = createIcon(*window_->icon(), GetSystemMetrics(SM_CXSMICON));
    if (bigIcon_) SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
    if (smallIcon_) SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
}

void WindowHost::unloaded() {
    // The window may be on its way out (its destructor calls this): it is
    // let go of now and never touched again, here or by the runtime.
    Window& window = *window_;
    window.setView(nullptr);
    window_ = nullptr;
    // Screen readers that still hold the window's object find nothing behind it.
    if (accessible_) accessible_->detach();
    if (flashing_) flash(FLASHW_STOP);
    if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
    runtime_.windowClosed(window.isDialog());
}

bool WindowHost::isOurs(HWND target) const { return !closed() && hwnd_ && (target == hwnd_ || IsChild(hwnd_, target)); }

}  // namespace vclock::win32
