// The interface is declared for Windows 10 (NTDDI_WINTHRESHOLD) on; the
// program asks for it when it runs, so it runs on older Windows as well.
#define NTDDI_VERSION 0x0A000000

#include "app/win32/virtual_desktop.h"

#include <initguid.h>
#include <shobjidl.h>

namespace vclock::win32 {
namespace {

// The virtual desktop service, started with COM on the first use and kept
// for the rest of the program; null where there is none.
IVirtualDesktopManager* manager() {
    static IVirtualDesktopManager* const desktops = [] {
        IVirtualDesktopManager* m = nullptr;
        const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        if (FAILED(com) && com != RPC_E_CHANGED_MODE) return m;
        if (FAILED(CoCreateInstance(CLSID_VirtualDesktopManager, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IVirtualDesktopManager, reinterpret_cast<void**>(&m)))) {
            m = nullptr;
        }
        return m;
    }();
    return desktops;
}

}  // namespace

void moveToCurrentVirtualDesktop(HWND window) {
    IVirtualDesktopManager* m = manager();
    HWND person = GetForegroundWindow();
    BOOL here = TRUE;
    GUID desktop{};
    if (!m || !window || !person || FAILED(m->IsWindowOnCurrentVirtualDesktop(window, &here)) || here) return;
    // A window the person works in is on the desktop shown.
    if (SUCCEEDED(m->GetWindowDesktopId(person, &desktop))) (void)m->MoveWindowToDesktop(window, desktop);
}

}  // namespace vclock::win32
