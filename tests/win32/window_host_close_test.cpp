#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/win32/win_runtime.h"
#include "app/window/window.h"

namespace vclock::win32 {
namespace {

// Input the system queued for a window before it closed (the second click
// of a double-click whose first closed it) still reaches its native window,
// which stays, hidden, until the runtime lets it go. The closed window must
// hear none of it: it may be gone by then.
TEST(WindowHostClose, InputQueuedBeforeTheCloseDoesNotReachTheClosedWindow) {
    WinRuntime runtime(GetModuleHandleW(nullptr));
    Window window(runtime, "closing", 1500, 1200);
    std::vector<std::string> heard;
    Element& picture = window.add(ElementKind::Picture, "picture");
    picture.setBounds(0, 0, 1500, 1200);
    picture.events.mouseDown = [&](MouseButton) { heard.push_back("down"); };
    window.events.dblClick = [&] { heard.push_back("dblclick"); };
    window.load();
    runtime.showWindow(window);
    HWND hwnd = runtime.windowHandleOf(window);
    ASSERT_TRUE(hwnd);

    PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    PostMessageW(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, 10));
    window.unload();
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) runtime.route(message);

    EXPECT_EQ(heard, std::vector<std::string>{});
    EXPECT_FALSE(IsWindowVisible(hwnd));
}

}  // namespace
}  // namespace vclock::win32
