/*
 * Keeps one tooltip window for a host window: update makes it on the first non-empty text and
 * registers the whole window as its only tool, then on every call sets the text and passes the
 * mouse move on so the tooltip times its own showing. destroy clears the handle, so a later update
 * makes a new one.
 */
#include "app/win32/tool_tip.h"

#include <commctrl.h>

#include "app/win32/win_text.h"

namespace vclock::win32 {

void ToolTip::update(HWND window, HINSTANCE instance, const std::string& text, WPARAM wParam, LPARAM lParam) {
    if (!tip_) {
        // Empty text with no tooltip yet needs no window at all.
        if (text.empty()) return;
        tip_ = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, window, nullptr, instance, nullptr);
        if (!tip_) return;
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof(tool);
        tool.uFlags = TTF_IDISHWND;
        tool.hwnd = window;
        // With TTF_IDISHWND the id is the window's handle, and the tool covers all of it.
        tool.uId = reinterpret_cast<UINT_PTR>(window);
        tool.lpszText = const_cast<wchar_t*>(L"");
        SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    std::wstring wide = toWide(text);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(window);
    tool.lpszText = wide.data();
    SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    if (text.empty()) {
        // Empty text hides at once what may still show.
        SendMessageW(tip_, TTM_POP, 0, 0);
        return;
    }
    // The mouse move, with the message's time, lets the tooltip's own delays decide when to
    // appear.
    MSG move{window, WM_MOUSEMOVE, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
    SendMessageW(tip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
}

void ToolTip::destroy() {
    if (tip_) DestroyWindow(tip_);
    tip_ = nullptr;
}

}  // namespace vclock::win32
