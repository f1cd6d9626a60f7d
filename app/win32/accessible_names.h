#pragma once

#include <windows.h>

#include <string>

namespace vclock::win32 {

// Gives native controls the names the core decides, through Windows'
// standard annotation service (IAccPropServices in oleacc), which screen
// readers read as the control's own: a control by its element's accessible
// name. A host window's client area answers for itself (AccessibleWindow).
// Where the service cannot be had (an old system, a stub) nothing is named
// and nothing fails.
namespace accessible_names {

void name(HWND hwnd, const std::string& text);
// Drops what was given to a window that is about to go.
void forget(HWND hwnd);

}  // namespace accessible_names
}  // namespace vclock::win32
