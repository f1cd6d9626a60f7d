// WindowHost: the window procedure, which turns Windows' messages into the
// window model's events, and the painting and mouse input it hands on.
#include <windowsx.h>

#include <cstdint>
#include <vector>

#include "app/win32/one_clock.h"
#include "app/win32/win_runtime.h"
#include "app/win32/window_host.h"

namespace vclock::win32 {
namespace {

// Beyond this many rectangles one bounding rectangle is cheaper to repaint.
constexpr DWORD kMostRectangles = 16;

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

}  // namespace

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
    for (const RECT& r : rects) paintArea(dc, {r.left, r.top, r.right - r.left, r.bottom - r.top});
    EndPaint(hwnd_, &ps);
    DeleteObject(region);
}

void WindowHost::paintArea(HDC dc, const Rect& device) {
    if (device.empty() || closed()) return;
    runtime_.dispatch([&] { window_->paint(buffer_, buffer_.scale().covering(device)); });
    buffer_.present(dc, device);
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
            runtime_.dispatch([&] { window_->mouseMove(at); });
            if (closed()) break;  // a handler unloaded the window
            if (GetCapture() == hwnd_) updateCursor();
            toolTip_.update(hwnd_, runtime_.instance(), window_->toolTipAt(at), wParam, lParam);
            break;
        default: break;
    }
    if (!closed()) trackLeaving();
}

void WindowHost::trackLeaving() {
    // Windows tells of the pointer leaving only when asked, and Wine answers
    // the request by asking where the pointer is a few times a second; it
    // is asked only while the window has a use for the answer.
    const bool wanted = window_->pointerLeavingMatters();
    if (wanted == trackingLeave_) return;
    TRACKMOUSEEVENT track{sizeof(track), static_cast<DWORD>(TME_LEAVE | (wanted ? 0 : TME_CANCEL)), hwnd_, 0};
    if (TrackMouseEvent(&track)) trackingLeave_ = wanted;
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
            const NativeControls::Control* c = controls_.controlFor(reinterpret_cast<HWND>(lParam));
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
        case WM_CTLCOLOREDIT:
            if (HBRUSH brush = controls_.colour(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
            break;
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
            if (HWND control = window_->focus() ? controls_.handleOf(*window_->focus()) : nullptr;
                control && IsWindowVisible(control))
                SetFocus(control);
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
