/*
 * Answers Active Accessibility for a host window's client area with one IAccessible object that
 * mixes two kinds of child: the native children of the standard proxy from
 * CreateStdAccessibleObject, and the elements the core paints itself. Painted elements get child
 * ids after the native ones (native count plus position plus one); nearly every method first
 * checks whether an id names a painted element, answers from that Element if so, and otherwise
 * forwards to the proxy. answer hands this object out for client-area requests, the announce
 * methods raise focus and alert events, and detach cuts the link to the Window and releases the
 * proxy. The object lives by COM reference counting and deletes itself when the last reference
 * goes.
 */
#include "app/win32/accessible_window.h"

#include <utility>

#include "app/win32/win_text.h"

namespace vclock::win32 {
namespace {

// Only a four-byte integer CHILDID_SELF counts as the window itself.
bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The out string is cleared first; empty text gives S_FALSE with a null string, not an empty one.
HRESULT give(BSTR* out, const std::string& text) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    if (text.empty()) return S_FALSE;
    *out = SysAllocString(toWide(text).c_str());
    return *out ? S_OK : E_OUTOFMEMORY;
}

void setLong(VARIANT* out, long value) {
    VariantInit(out);
    out->vt = VT_I4;
    out->lVal = value;
}

// Frame, and any role not listed, is reported as a plain client area.
long roleOf(WindowRole role) {
    switch (role) {
        case WindowRole::Alert: return ROLE_SYSTEM_ALERT;
        case WindowRole::Dialog: return ROLE_SYSTEM_DIALOG;
        case WindowRole::Frame: break;
    }
    return ROLE_SYSTEM_CLIENT;
}

}  // namespace

AccessibleWindow::AccessibleWindow(HWND hwnd, Window& window, const Scale& scale,
                                   std::function<void(Element&)> press)
    : hwnd_(hwnd), window_(&window), scale_(scale), press_(std::move(press)) {}

// Releases the proxy unless detach already did.
AccessibleWindow::~AccessibleWindow() {
    if (standard_) standard_->Release();
}

LRESULT AccessibleWindow::answer(WPARAM wParam, LPARAM lParam) {
    // Answers only client-area requests while attached; 0 leaves the others to the default
    // handling.
    if (!window_ || static_cast<LONG>(lParam) != OBJID_CLIENT) return 0;
    return LresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(this));
}

void AccessibleWindow::detach() {
    window_ = nullptr;
    // window_ is cleared first so standard() cannot make a new proxy, and the pointer is nulled
    // before Release so a call made during it finds none.
    if (standard_) std::exchange(standard_, nullptr)->Release();
}

void AccessibleWindow::announceFocus(const Element& element) {
    // Only while the host has the keyboard focus; an element that is not painted is announced as
    // the window itself.
    if (window_ && GetFocus() == hwnd_) NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd_, OBJID_CLIENT, idOf(element));
}

void AccessibleWindow::announceShown() {
    // Only an alert window raises an alert event when shown.
    if (window_ && window_->accessibleRole() == WindowRole::Alert)
        NotifyWinEvent(EVENT_SYSTEM_ALERT, hwnd_, OBJID_CLIENT, CHILDID_SELF);
}

IAccessible* AccessibleWindow::standard() {
    // Made on first need and not while detached; a failure leaves null and is tried again on the
    // next call.
    if (!standard_ && window_) {
        void* made = nullptr;
        if (SUCCEEDED(CreateStdAccessibleObject(hwnd_, OBJID_CLIENT, IID_IAccessible, &made)))
            standard_ = static_cast<IAccessible*>(made);
    }
    return standard_;
}

long AccessibleWindow::nativeCount() {
    long count = 0;
    IAccessible* s = standard();
    // No proxy or a failed count means no native children, so painted ids start at 1.
    return s && SUCCEEDED(s->get_accChildCount(&count)) ? count : 0;
}

// Ids follow the order of accessibleElements, so reordering or hiding elements there renumbers the
// painted children.
std::vector<Element*> AccessibleWindow::paintedElements() const {
    std::vector<Element*> painted;
    if (!window_) return painted;
    for (Element* e : window_->accessibleElements()) {
        if (e->paintedByCore()) painted.push_back(e);
    }
    return painted;
}

long AccessibleWindow::idOf(const Element& element) {
    const std::vector<Element*> painted = paintedElements();
    for (std::size_t i = 0; i < painted.size(); ++i) {
        // With 2 native children, the third painted element (position 2) gets id 5.
        if (painted[i] == &element) return nativeCount() + static_cast<long>(i) + 1;
    }
    return CHILDID_SELF;
}

Element* AccessibleWindow::painted(const VARIANT& child) {
    if (child.vt != VT_I4) return nullptr;
    const std::vector<Element*> painted = paintedElements();
    // The reverse of idOf: id 5 with 2 native children is position 2; CHILDID_SELF and native ids
    // give a negative position and fall through to the proxy.
    const long index = child.lVal - nativeCount() - 1;
    if (index < 0 || index >= static_cast<long>(painted.size())) return nullptr;
    return painted[static_cast<std::size_t>(index)];
}

HRESULT AccessibleWindow::QueryInterface(REFIID riid, void** object) {
    if (!object) return E_POINTER;
    // IUnknown and IDispatch are answered with the IAccessible pointer, which derives from both.
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG AccessibleWindow::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG AccessibleWindow::Release() {
    const LONG left = InterlockedDecrement(&references_);
    // Deletes itself at zero, so the object must be made with new.
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

// No type information: late binding through IDispatch is not offered.
HRESULT AccessibleWindow::GetTypeInfoCount(UINT* count) {
    if (!count) return E_INVALIDARG;
    *count = 0;
    return S_OK;
}
HRESULT AccessibleWindow::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT AccessibleWindow::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT AccessibleWindow::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) {
    return E_NOTIMPL;
}

// The parent always comes from the proxy, which knows where the window sits.
HRESULT AccessibleWindow::get_accParent(IDispatch** parent) {
    IAccessible* s = standard();
    return s ? s->get_accParent(parent) : E_FAIL;
}

HRESULT AccessibleWindow::get_accChildCount(long* count) {
    if (!count) return E_INVALIDARG;
    if (!window_) return E_FAIL;
    *count = nativeCount() + static_cast<long>(paintedElements().size());
    return S_OK;
}

HRESULT AccessibleWindow::get_accChild(VARIANT child, IDispatch** dispatch) {
    if (!dispatch) return E_INVALIDARG;
    *dispatch = nullptr;
    if (painted(child)) return S_FALSE;  // a simple child, asked about through this object
    IAccessible* s = standard();
    return s ? s->get_accChild(child, dispatch) : E_INVALIDARG;
}

HRESULT AccessibleWindow::get_accName(VARIANT child, BSTR* name) {
    if (!window_) return E_FAIL;
    // The window's own name comes from the core, not from the proxy's window text.
    if (isSelf(child)) return give(name, window_->accessibleName());
    if (Element* e = painted(child)) return give(name, e->accessibleName());
    IAccessible* s = standard();
    return s ? s->get_accName(child, name) : E_INVALIDARG;
}

HRESULT AccessibleWindow::get_accValue(VARIANT child, BSTR* value) {
    // Painted children have no value, help or shortcut, so these give S_FALSE with a null string.
    if (painted(child)) return give(value, {});
    IAccessible* s = standard();
    return s ? s->get_accValue(child, value) : E_FAIL;
}

HRESULT AccessibleWindow::get_accDescription(VARIANT child, BSTR* description) {
    if (!window_) return E_FAIL;
    if (isSelf(child)) return give(description, window_->accessibleDescription());
    if (Element* e = painted(child)) return give(description, e->accessibility().description);
    IAccessible* s = standard();
    return s ? s->get_accDescription(child, description) : E_INVALIDARG;
}

HRESULT AccessibleWindow::get_accRole(VARIANT child, VARIANT* role) {
    if (!role) return E_INVALIDARG;
    if (!window_) return E_FAIL;
    if (isSelf(child)) {
        setLong(role, roleOf(window_->accessibleRole()));
        return S_OK;
    }
    if (Element* e = painted(child)) {
        // A button role maps to a push button; every other role reads as static text.
        setLong(role, e->accessibility().role == AccessibleRole::Button ? ROLE_SYSTEM_PUSHBUTTON
                                                                         : ROLE_SYSTEM_STATICTEXT);
        return S_OK;
    }
    IAccessible* s = standard();
    return s ? s->get_accRole(child, role) : E_INVALIDARG;
}

HRESULT AccessibleWindow::get_accState(VARIANT child, VARIANT* state) {
    if (!state) return E_INVALIDARG;
    if (!window_) return E_FAIL;
    if (Element* e = painted(child)) {
        // An element is focused only when it is the window's focus and the host window has the
        // keyboard focus.
        long s = e->shown() ? 0 : STATE_SYSTEM_INVISIBLE;
        if (e->takesFocus()) s |= STATE_SYSTEM_FOCUSABLE;
        if (window_->focus() == e && GetFocus() == hwnd_) s |= STATE_SYSTEM_FOCUSED;
        setLong(state, s);
        return S_OK;
    }
    IAccessible* s = standard();
    return s ? s->get_accState(child, state) : E_INVALIDARG;
}

HRESULT AccessibleWindow::get_accHelp(VARIANT child, BSTR* help) {
    if (painted(child)) return give(help, {});
    IAccessible* s = standard();
    return s ? s->get_accHelp(child, help) : E_FAIL;
}

HRESULT AccessibleWindow::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    // No help topic; the out parameters are left untouched.
    if (painted(child)) return S_FALSE;
    IAccessible* s = standard();
    return s ? s->get_accHelpTopic(file, child, topic) : E_FAIL;
}

HRESULT AccessibleWindow::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    if (painted(child)) return give(shortcut, {});
    IAccessible* s = standard();
    return s ? s->get_accKeyboardShortcut(child, shortcut) : E_FAIL;
}

HRESULT AccessibleWindow::get_accFocus(VARIANT* child) {
    if (!child) return E_INVALIDARG;
    if (!window_) return E_FAIL;
    // A painted focus is reported only while the host has the keyboard focus; otherwise the proxy
    // answers for native children or the window.
    if (Element* e = window_->focus(); e && e->paintedByCore() && GetFocus() == hwnd_) {
        const long id = idOf(*e);
        if (id != CHILDID_SELF) {
            setLong(child, id);
            return S_OK;
        }
    }
    IAccessible* s = standard();
    return s ? s->get_accFocus(child) : E_FAIL;
}

HRESULT AccessibleWindow::get_accSelection(VARIANT* children) {
    IAccessible* s = standard();
    return s ? s->get_accSelection(children) : E_FAIL;
}

HRESULT AccessibleWindow::get_accDefaultAction(VARIANT child, BSTR* action) {
    if (Element* e = painted(child))
        return give(action, e->accessibility().role == AccessibleRole::Button ? "Press" : "");
    IAccessible* s = standard();
    return s ? s->get_accDefaultAction(child, action) : E_FAIL;
}

HRESULT AccessibleWindow::accSelect(long flags, VARIANT child) {
    // Painted children cannot be selected.
    if (painted(child)) return E_NOTIMPL;
    IAccessible* s = standard();
    return s ? s->accSelect(flags, child) : E_FAIL;
}

HRESULT AccessibleWindow::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
    Element* e = painted(child);
    if (!e) {
        IAccessible* s = standard();
        return s ? s->accLocation(left, top, width, height, child) : E_FAIL;
    }
    if (!left || !top || !width || !height) return E_INVALIDARG;
    // The element's rectangle is scaled to device pixels and moved from client to screen
    // coordinates; only this branch checks the out pointers, the proxy checks its own.
    const Rect box = scale_.toDevice(e->visibleRect());
    POINT corner{box.left, box.top};
    ClientToScreen(hwnd_, &corner);
    *left = corner.x;
    *top = corner.y;
    *width = box.width;
    *height = box.height;
    return S_OK;
}

HRESULT AccessibleWindow::accNavigate(long direction, VARIANT start, VARIANT* end) {
    IAccessible* s = standard();
    // Navigation from a painted child is not offered; from others it goes to the proxy.
    if (painted(start) || !s) return E_NOTIMPL;
    return s->accNavigate(direction, start, end);
}

HRESULT AccessibleWindow::accHitTest(long x, long y, VARIANT* child) {
    // Hit testing always goes to the proxy, so a point over a painted element reports what the
    // proxy finds there.
    IAccessible* s = standard();
    return s ? s->accHitTest(x, y, child) : E_FAIL;
}

HRESULT AccessibleWindow::accDoDefaultAction(VARIANT child) {
    if (Element* e = painted(child)) {
        // Only buttons can be pressed; others report no default action, and a button goes to the
        // press callback given at construction.
        if (e->accessibility().role != AccessibleRole::Button) return DISP_E_MEMBERNOTFOUND;
        press_(*e);
        return S_OK;
    }
    IAccessible* s = standard();
    return s ? s->accDoDefaultAction(child) : E_FAIL;
}

// Names and values cannot be set through this object.
HRESULT AccessibleWindow::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }
HRESULT AccessibleWindow::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }

}  // namespace vclock::win32
