#pragma once

#include <windows.h>
#include <oleacc.h>

#include <functional>
#include <vector>

#include "app/window/scale.h"
#include "app/window/window.h"

namespace vclock::win32 {

// The client area of a host window as Windows screen readers meet it,
// through Active Accessibility (IAccessible, served on WM_GETOBJECT): the
// core window's name, role and description, the description worked out
// when a reader asks for it. The core-painted elements that have a role
// (the door, the exit control, the notice's labels) are its simple
// children, after the native controls, which keep the system's own objects:
// named and described by the core, focusable and focused as the core says,
// and pressed through their default action, which is Window::press, queued
// as a click would be. Everything else is the system's standard object for
// the client area. It decides nothing: names, roles and descriptions are
// the core's.
class AccessibleWindow final : public IAccessible {
public:
    // `scale` is the window's density, kept up to date by its host; `press`
    // queues a press of an element, which runs later, as a click does.
    AccessibleWindow(HWND hwnd, Window& window, const Scale& scale, std::function<void(Element&)> press);
    AccessibleWindow(const AccessibleWindow&) = delete;
    AccessibleWindow& operator=(const AccessibleWindow&) = delete;

    // The answer to WM_GETOBJECT; 0 when the object asked for is not ours.
    LRESULT answer(WPARAM wParam, LPARAM lParam);
    // The host goes: the object answers nothing more, though a screen
    // reader may still hold it.
    void detach();
    // A core-painted element took the focus; an alert has just shown.
    void announceFocus(const Element& element);
    void announceShown();

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch: no type information; screen readers call IAccessible directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;
    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    ~AccessibleWindow();
    // The standard object of the client area, made on first use; null
    // once detached or where it cannot be had.
    IAccessible* standard();
    // The core-painted element a child id stands for; null for the window
    // itself, for a native control and for an id of nothing.
    Element* painted(const VARIANT& child);
    long nativeCount();
    // The core-painted elements presented to screen readers, in their order.
    std::vector<Element*> paintedElements() const;
    long idOf(const Element& element);

    LONG references_ = 1;
    HWND hwnd_;
    Window* window_;  // null once detached
    const Scale& scale_;
    std::function<void(Element&)> press_;
    IAccessible* standard_ = nullptr;
};

}  // namespace vclock::win32
