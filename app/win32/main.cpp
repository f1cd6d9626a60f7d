// The Windows program: the main window on the Win32 runtime.
#include <windows.h>

#include "app/main_form.h"
#include "app/win32/one_clock.h"
#include "app/win32/win_runtime.h"
#include "assets/artwork.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    vclock::win32::OneClock oneClock;
    // A second start that a running clock answered ends here, before any window is made.
    if (oneClock.handedOver()) return 0;
    vclock::win32::WinRuntime runtime(instance);
    // The handle is published once the window shows, so a later start finds it.
    runtime.onMainWindowShown = [&](HWND window) { oneClock.publish(window); };
    vclock::MainForm form(runtime, vclock::embeddedArtwork());
    runtime.dispatch([&] { form.start(); });
    return runtime.run();
}
