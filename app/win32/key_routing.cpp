#include "app/win32/key_routing.h"

#include <vector>

#include "app/win32/win_runtime.h"
#include "app/win32/window_host.h"
#include "app/window/keys.h"

namespace vclock::win32 {
namespace {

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

}  // namespace

char32_t KeyRouting::characterOf(const MSG& message) {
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

bool KeyRouting::keyToWindow(char32_t key, bool shift) {
    bool done = true;
    host_.runtime().dispatch([&] { done = host_.window()->keyTyped(key, shift); });
    return done || host_.closed();
}

bool KeyRouting::admitsKey(bool autoRepeat) {
    bool admitted = true;
    host_.runtime().dispatch([&] { admitted = host_.window()->admitsKey(autoRepeat); });
    return admitted;
}

bool KeyRouting::swallowsPress(const MSG& message) {
    if (!isPress(message.message) || !host_.isOurs(message.hwnd)) return false;
    bool admitted = true;
    host_.runtime().dispatch([&] { admitted = host_.window()->admitsPress(); });
    return !admitted;
}

bool KeyRouting::routeKey(MSG& message) {
    if (!host_.isOurs(message.hwnd)) return false;
    // Bit 30: the key was down before, so this press is its auto-repeat.
    if (message.message == WM_KEYDOWN && !modifierAlone(message.wParam) &&
        !admitsKey((message.lParam & (1 << 30)) != 0)) {
        return true;  // not translated: no character follows
    }
    if (message.message == WM_CHAR) {
        // A character that came without a key press of ours (an input method).
        if (!admitsKey(false)) return true;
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

}  // namespace vclock::win32
