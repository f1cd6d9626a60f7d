#include "app/win32/window_host.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <vector>

#include "app/pointer/pointer_image.h"
#include "app/win32/accessible_names.h"
#include "app/win32/monitor_density.h"
#include "app/win32/one_clock.h"
#include "app/win32/virtual_desktop.h"
#include "app/win32/win_icons.h"
#include "app/win32/win_runtime.h"
#include "app/win32/win_text.h"
#include "app/window/keys.h"
#include "app/window/placement.h"

namespace vclock::win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"VordaneClockWindow";
// A screen reader's press of an element (lParam), run from the queue as a click is.
constexpr UINT kPressMessage = WM_APP + 1;
// Beyond this many rectangles one bounding rectangle is cheaper to repaint.
constexpr DWORD kMostRectangles = 16;

DWORD styleOf(const Window& window) {
    if (window.isDialog()) return WS_POPUP | WS_DLGFRAME | (window.hasTitleBar() ? WS_CAPTION | WS_SYSMENU : 0);
    // No frame and no title bar; the system menu and the boxes still let the
    // taskbar button minimise and restore it and the close key close it.
    return WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
}

DWORD extendedStyleOf(const Window& window) {
    return (window.showInTaskbar() ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW) | (window.isDialog() ? WS_EX_DLGMODALFRAME : 0);
}

MouseButton buttonOf(UINT message) {
    switch (message) {
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK: return MouseButton::Right;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_MBUTTONDBLCLK: return MouseButton::Middle;
        default: return MouseButton::Left;
    }
}

// A modifier or lock key on its own types nothing and acts on nothing.
bool modifierAlone(WPARAM key) {
    switch (key) {
        case VK_SHIFT: case VK_LSHIFT: case VK_RSHIFT:
        case VK_CONTROL: case VK_LCONTROL: case VK_RCONTROL:
        case VK_MENU: case VK_LMENU: case VK_RMENU:
        case VK_LWIN: case VK_RWIN:
        case VK_CAPITAL: case VK_NUMLOCK: case VK_SCROLL: return true;
        default: return false;
    }
}

bool isPress(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN: case WM_XBUTTONDOWN:
        case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK: case WM_XBUTTONDBLCLK: return true;
        default: return false;
    }
}

// Every monitor with its work area, the primary one first.
std::vector<Monitor> monitors() {
    std::vector<Monitor> found;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR handle, HDC, LPRECT, LPARAM list) -> BOOL {
            MONITORINFO info{};
            info.cbSize = sizeof(info);
            if (!GetMonitorInfoW(handle, &info)) return TRUE;
            const auto rect = [](const RECT& r) { return Rect{r.left, r.top, r.right - r.left, r.bottom - r.top}; };
            auto& all = *reinterpret_cast<std::vector<Monitor>*>(list);
            const Monitor m{rect(info.rcMonitor), rect(info.rcWork)};
            if (info.dwFlags & MONITORINFOF_PRIMARY) {
                all.insert(all.begin(), m);
            } else {
                all.push_back(m);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

std::wstring textOf(HWND control) {
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
    const int copied = GetWindowTextW(control, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return text;
}

}  // namespace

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
    : runtime_(runtime), window_(&window), buffer_(fonts_) {
    CreateWindowExW(extendedStyleOf(window), kWindowClass, toWide(window.caption()).c_str(), styleOf(window), 0, 0, 0,
                    0, owner, nullptr, runtime.instance(), this);
    if (!hwnd_) return;
    updateIcons();
    createControls();
    applyDpi(windowDpi(hwnd_));
    SetWindowPos(hwnd_, nullptr, 0, 0, normalSize_.cx, normalSize_.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    accessible_ = new AccessibleWindow(hwnd_, window, buffer_.scale(), [hwnd = hwnd_](Element& element) {
        PostMessageW(hwnd, kPressMessage, 0, reinterpret_cast<LPARAM>(&element));
    });
    for (const Control& c : controls_) {
        if (c.element->accessibility().role != AccessibleRole::None)
            accessible_names::name(c.hwnd, c.element->accessibleName());
    }
    window_->setView(this);
}

WindowHost::~WindowHost() {
    if (window_ && window_->view() == this) window_->setView(nullptr);
    if (hwnd_) {
        for (const Control& c : controls_) accessible_names::forget(c.hwnd);
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        if (toolTip_) DestroyWindow(toolTip_);
        DestroyWindow(hwnd_);
    }
    for (Control& c : controls_) DeleteObject(c.background);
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

void WindowHost::placeAtPointer() {
    POINT pointer{};
    GetCursorPos(&pointer);
    const Point at = vclock::placeAtPointer(normalSize_.cx, normalSize_.cy, {pointer.x, pointer.y}, monitors());
    SetWindowPos(hwnd_, nullptr, at.x, at.y, normalSize_.cx, normalSize_.cy, SWP_NOZORDER | SWP_NOACTIVATE);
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
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (!GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTOPRIMARY), &monitor)) return;
    const auto rect = [](const RECT& r) { return Rect{r.left, r.top, r.right - r.left, r.bottom - r.top}; };
    const Monitor on{rect(monitor.rcMonitor), rect(monitor.rcWork)};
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
    for (const Control& c : controls_) {
        SendMessageW(c.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.get(scale.toDevice(c.element->look().font))),
                     FALSE);
        controlChanged(*c.element);
    }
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
        place(shownState_);  // covers the monitor it is now on
    }
}

void WindowHost::invalidate(const Rect& area) {
    if (!hwnd_) return;
    const Rect device = buffer_.scale().toDevice(area);
    const RECT r{device.left, device.top, device.right(), device.bottom()};
    InvalidateRect(hwnd_, &r, FALSE);
}

void WindowHost::invalidateAreas(std::span<const Rect> areas) {
    // One request of the window system for them all; a region is built
    // in the program's own memory.
    if (!hwnd_) return;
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

void WindowHost::createControls() {
    int id = 100;
    for (const auto& e : window_->elements()) {
        const bool field = e->kind() == ElementKind::TextField;
        if (!field && e->kind() != ElementKind::Button) continue;
        const Align align = e->look().align;
        const DWORD fieldStyle =
            ES_AUTOHSCROLL | (align == Align::Center ? ES_CENTER : align == Align::Right ? ES_RIGHT : ES_LEFT);
        const DWORD style = WS_CHILD | (field ? fieldStyle : BS_PUSHBUTTON);
        // A field has the standard sunken border.
        HWND control = CreateWindowExW(field ? WS_EX_CLIENTEDGE : 0, field ? L"EDIT" : L"BUTTON",
                                       toWide(e->text()).c_str(), style, 0, 0, 0, 0, hwnd_,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)), runtime_.instance(),
                                       nullptr);
        if (!control) continue;
        // Its font comes with the screen density (applyDpi).
        if (field) {
            // No length limit of its own (an EDIT's default is 32767).
            SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
            SendMessageW(control, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                         MAKELPARAM(kFieldTextMargin, kFieldTextMargin));
        }
        controls_.push_back({e.get(), control, CreateSolidBrush(toColorRef(e->look().backColor))});
        controlChanged(*e);
    }
}

WindowHost::Control* WindowHost::controlFor(HWND hwnd) {
    for (Control& c : controls_) {
        if (c.hwnd == hwnd) return &c;
    }
    return nullptr;
}

void WindowHost::controlChanged(Element& element) {
    for (Control& c : controls_) {
        if (c.element != &element) continue;
        const Rect r = buffer_.scale().toDevice(element.visibleRect());
        SetWindowPos(c.hwnd, nullptr, r.left, r.top, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
        // Only a text that differs is written, so the caret stays where the user left it.
        const std::wstring text = toWide(element.text());
        if (textOf(c.hwnd) != text) SetWindowTextW(c.hwnd, text.c_str());
        ShowWindow(c.hwnd, element.shown() && !r.empty() ? SW_SHOWNA : SW_HIDE);
    }
}

std::string WindowHost::fieldText(const Element& element) {
    for (const Control& c : controls_) {
        if (c.element == &element) return toUtf8(textOf(c.hwnd));
    }
    return {};
}

void WindowHost::focusRequested(Element& element, FocusCause cause) {
    // An element the core paints takes the window's own focus, which is
    // not taken from another window: it comes as the window becomes active.
    HWND target = hwnd_;
    for (const Control& c : controls_) {
        if (c.element == &element) target = c.hwnd;
    }
    if (!hwnd_) return;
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

char32_t WindowHost::characterOf(const MSG& message) {
    const auto unit = static_cast<wchar_t>(message.wParam);
    if (unit >= 0xD800 && unit < 0xDC00) {
        highSurrogate_ = unit;
        return 0;
    }
    char32_t key = unit;
    if (unit >= 0xDC00 && unit < 0xE000 && highSurrogate_) {
        key = 0x10000 + ((static_cast<char32_t>(highSurrogate_) - 0xD800) << 10) + (unit - 0xDC00);
    }
    highSurrogate_ = 0;
    return key;
}

bool WindowHost::keyToWindow(char32_t key, bool shift) {
    bool done = true;
    runtime_.dispatch([&] { done = window_->keyTyped(key, shift); });
    return done || closed();
}

bool WindowHost::isOurs(HWND target) const { return !closed() && hwnd_ && (target == hwnd_ || IsChild(hwnd_, target)); }

bool WindowHost::swallowsPress(const MSG& message) {
    if (!isPress(message.message) || !isOurs(message.hwnd)) return false;
    bool admitted = true;
    runtime_.dispatch([&] { admitted = window_->admitsPress(); });
    return !admitted;
}

bool WindowHost::routeKey(MSG& message) {
    if (!isOurs(message.hwnd)) return false;
    if (message.message == WM_KEYDOWN && !modifierAlone(message.wParam)) {
        // Bit 30: the key was down before, so this press is its auto-repeat.
        const bool autoRepeat = (message.lParam & (1 << 30)) != 0;
        bool admitted = true;
        runtime_.dispatch([&] { admitted = window_->admitsKey(autoRepeat); });
        if (!admitted) return true;  // not translated: no character follows
    }
    if (message.message == WM_CHAR) {
        // A character that came without a key press of ours (an input method).
        bool admitted = true;
        runtime_.dispatch([&] { admitted = window_->admitsKey(false); });
        if (!admitted) return true;
        const char32_t key = characterOf(message);
        if (key == kTabKey || (key && keyToWindow(key, false))) return true;
        DispatchMessageW(&message);
        return true;
    }
    if (message.message != WM_KEYDOWN) return false;
    if (message.wParam == VK_TAB) {
        keyToWindow(kTabKey, GetKeyState(VK_SHIFT) < 0);
        return true;
    }
    // The characters the key types reach the window before the control
    // sees the key itself, so a key the window takes never presses a button.
    TranslateMessage(&message);
    std::vector<MSG> typed;
    MSG character;
    while (PeekMessageW(&character, message.hwnd, WM_CHAR, WM_CHAR, PM_REMOVE)) typed.push_back(character);
    for (const MSG& t : typed) {
        const char32_t key = characterOf(t);
        if (key && keyToWindow(key, false)) return true;
    }
    DispatchMessageW(&message);
    for (MSG& t : typed) DispatchMessageW(&t);
    return true;
}

void WindowHost::updateToolTip(Point at, WPARAM wParam, LPARAM lParam) {
    const std::string tip = window_->toolTipAt(at);
    if (!toolTip_) {
        if (tip.empty()) return;
        // Never activated and not subclassing the window: the mouse moves
        // are relayed to it, so keys and focus stay where they were.
        toolTip_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, TOOLTIPS_CLASSW, nullptr,
                                   WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr, runtime_.instance(), nullptr);
        if (!toolTip_) return;
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        tool.uFlags = TTF_IDISHWND;
        tool.hwnd = hwnd_;
        tool.uId = reinterpret_cast<UINT_PTR>(hwnd_);
        tool.lpszText = const_cast<wchar_t*>(L"");
        SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    std::wstring text = toWide(tip);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = hwnd_;
    tool.uId = reinterpret_cast<UINT_PTR>(hwnd_);
    tool.lpszText = text.data();
    SendMessageW(toolTip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    if (tip.empty()) {
        SendMessageW(toolTip_, TTM_POP, 0, 0);
        return;
    }
    MSG move{hwnd_, WM_MOUSEMOVE, wParam, lParam, GetMessageTime(), {}};
    SendMessageW(toolTip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
}

void WindowHost::paint() {
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    const int kind = GetUpdateRgn(hwnd_, region, FALSE);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    std::vector<RECT> rects;
    if (kind == COMPLEXREGION) {
        const DWORD size = GetRegionData(region, 0, nullptr);
        std::vector<std::uint8_t> data(size);
        auto* header = reinterpret_cast<RGNDATA*>(data.data());
        if (size && GetRegionData(region, size, header) && header->rdh.nCount <= kMostRectangles) {
            const auto* first = reinterpret_cast<const RECT*>(header->Buffer);
            rects.assign(first, first + header->rdh.nCount);
        }
    }
    if (rects.empty()) rects.push_back(ps.rcPaint);
    for (const RECT& r : rects) {
        const Rect area{r.left, r.top, r.right - r.left, r.bottom - r.top};
        if (area.empty() || closed()) continue;
        runtime_.dispatch([&] { window_->paint(buffer_, buffer_.scale().covering(area)); });
        buffer_.present(dc, area);
    }
    EndPaint(hwnd_, &ps);
    DeleteObject(region);
}

void WindowHost::mouse(UINT message, WPARAM wParam, LPARAM lParam) {
    const Point at = buffer_.scale().toDesign(Point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    const MouseButton button = buttonOf(message);
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
            SetCapture(hwnd_);
            runtime_.dispatch([&] { window_->mousePress(at, button); });
            break;
        case WM_LBUTTONDBLCLK:
            SetCapture(hwnd_);
            runtime_.dispatch([&] { window_->mouseDoubleClick(at, button); });
            break;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            runtime_.dispatch([&] { window_->mouseRelease(at, button); });
            if (!(wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) && GetCapture() == hwnd_) ReleaseCapture();
            break;
        case WM_MOUSEMOVE:
            if (!trackingLeave_) {
                // Told when the pointer leaves, so that the window knows
                // nothing of it lies under the pointer any more.
                TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd_, 0};
                trackingLeave_ = TrackMouseEvent(&track) != FALSE;
            }
            runtime_.dispatch([&] { window_->mouseMove(at); });
            if (closed()) break;  // a handler unloaded the window
            if (GetCapture() == hwnd_) updateCursor();
            updateToolTip(at, wParam, lParam);
            break;
        default: break;
    }
}

void WindowHost::followPlatformState(WPARAM sizeKind) {
    // The user minimises and restores through the taskbar; the window says
    // which state it shows again, and Windows has restored its place already.
    if (placing_ || runtime_.ended() || closed()) return;
    followingPlatform_ = true;
    runtime_.dispatch([&] { window_->minimizedByPlatform(sizeKind == SIZE_MINIMIZED); });
    followingPlatform_ = false;
}

LRESULT CALLBACK WindowHost::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* host = static_cast<WindowHost*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        host->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host));
    }
    auto* host = reinterpret_cast<WindowHost*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return host ? host->handle(message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT WindowHost::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // A closed host's hidden window: it stays hidden, and is destroyed only
    // with the host.
    if (closed()) return message == WM_CLOSE ? 0 : DefWindowProcW(hwnd_, message, wParam, lParam);
    if (message != 0 && message == OneClock::secondStartMessage()) {
        // Answered first, so that the start that asks ends while the clock comes forward.
        ReplyMessage(OneClock::kHere);
        runtime_.dispatch([&] { window_->secondStart(); });
        return OneClock::kHere;
    }
    switch (message) {
        case WM_PAINT:
            paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // every pixel is painted from the back buffer
        case WM_SIZE:
            buffer_.resize(LOWORD(lParam), HIWORD(lParam));
            followPlatformState(wParam);
            // Minimised, nobody sees the face: the window paints nothing.
            if (!closed()) runtime_.dispatch([&] { window_->setOnScreen(wParam != SIZE_MINIMIZED); });
            InvalidateRect(hwnd_, nullptr, FALSE);
            return 0;
        case WM_MOUSELEAVE:
            trackingLeave_ = false;
            runtime_.dispatch([&] { window_->mouseLeft(); });
            return 0;
        case WM_TIMECHANGE:
            runtime_.clockChanged();
            return 0;
        case WM_POWERBROADCAST:
            if (wParam == PBT_APMRESUMEAUTOMATIC || wParam == PBT_APMRESUMESUSPEND) runtime_.clockChanged();
            return TRUE;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
        case WM_MOUSEMOVE:
            mouse(message, wParam, lParam);
            return 0;
        case WM_SETCURSOR:
            if (reinterpret_cast<HWND>(wParam) == hwnd_ && LOWORD(lParam) == HTCLIENT && updateCursor()) return TRUE;
            break;
        case WM_COMMAND: {
            Control* c = controlFor(reinterpret_cast<HWND>(lParam));
            if (!c) break;
            Element& element = *c->element;
            if (HIWORD(wParam) == EN_CHANGE) {
                // The core fetches the text when it reads it; a key only marks it changed.
                runtime_.dispatch([&] { element.fieldEdited(); });
            } else if (HIWORD(wParam) == EN_SETFOCUS && window_->focus() != &element) {
                // A click gave the field the focus: the window follows, so
                // that its keys (a space, Return) are the field's.
                runtime_.dispatch([&] { window_->setFocus(&element, FocusCause::Mouse); });
            } else if (HIWORD(wParam) == BN_CLICKED && element.events.click) {
                runtime_.dispatch([&] { element.events.click(); });
            }
            return 0;
        }
        case WM_CTLCOLOREDIT: {
            Control* c = controlFor(reinterpret_cast<HWND>(lParam));
            if (!c) break;
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, toColorRef(c->element->look().textColor));
            SetBkColor(dc, toColorRef(c->element->look().backColor));
            return reinterpret_cast<LRESULT>(c->background);
        }
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) break;
            // The person has come: the owner's button need flash no longer.
            if (flashing_) flash(FLASHW_STOP);
            runtime_.dispatch([&] { window_->keyboardFocusGained(); });
            break;
        case WM_DPICHANGED:
            dpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_SETFOCUS:
            // Becoming active, or back from a message box: the keyboard goes
            // to the control the window says has the focus.
            for (const Control& c : controls_) {
                if (c.element == window_->focus() && IsWindowVisible(c.hwnd)) SetFocus(c.hwnd);
            }
            return 0;
        case WM_GETOBJECT:
            if (LRESULT answer = accessible_ ? accessible_->answer(wParam, lParam) : 0) return answer;
            break;
        case kPressMessage:
            runtime_.dispatch([&] {
                if (window_->loaded()) window_->press(reinterpret_cast<Element*>(lParam));
            });
            return 0;
        case WM_CLOSE:
            runtime_.dispatch([&] { window_->requestClose(); });
            return 0;
        case WM_QUERYENDSESSION:
            // Another program may still cancel the end: the entry is stored
            // now, and the close follows with WM_ENDSESSION.
            runtime_.sessionMayEnd();
            return TRUE;
        case WM_ENDSESSION:
            // Windows may end the process once this returns; every window
            // gets it, and the first closes the program's main window.
            if (wParam) runtime_.sessionEnds();
            return 0;
        default:
            break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace vclock::win32
