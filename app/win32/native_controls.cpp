/*
 * Creates a Win32 EDIT or BUTTON child for each text field or button element of a core window and
 * keeps it in step with its element: place at the current density, text, visibility, font and
 * colours. create makes the controls hidden, applyDensity gives them fonts and places, sync
 * follows later changes, and colour answers the parent's control-colour messages with a brush made
 * per control at creation. Controls are found by element or by handle through linear searches of
 * the list.
 */
#include "app/win32/native_controls.h"

#include <algorithm>

#include "app/win32/accessible_names.h"
#include "app/win32/win_text.h"

namespace vclock::win32 {
namespace {

std::wstring textOf(HWND control) {
    const int length = GetWindowTextLengthW(control);
    // GetWindowTextW needs room for the terminating null, hence the extra unit; cutting to what
    // was copied leaves no trailing nulls if the text shrank meanwhile.
    std::wstring text(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
    const int copied = GetWindowTextW(control, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return text;
}

}  // namespace

NativeControls::~NativeControls() {
    // Only the brushes are deleted here; the control windows are destroyed with their parent.
    for (const Control& c : controls_) DeleteObject(c.background);
}

void NativeControls::create(HWND parent, const Window& window, HINSTANCE instance) {
    // Child ids count up from 100 in element order; a control that fails to be created still uses
    // up its id.
    int id = 100;
    for (const auto& e : window.elements()) {
        const bool field = e->kind() == ElementKind::TextField;
        if (!field && e->kind() != ElementKind::Button) continue;
        const Align align = e->look().align;
        const DWORD fieldStyle =
            ES_AUTOHSCROLL | (align == Align::Center ? ES_CENTER : align == Align::Right ? ES_RIGHT : ES_LEFT);
        // Without WS_VISIBLE every control starts hidden until sync shows it.
        const DWORD style = WS_CHILD | (field ? fieldStyle : BS_PUSHBUTTON);
        // A field has the standard sunken border.
        HWND control = CreateWindowExW(field ? WS_EX_CLIENTEDGE : 0, field ? L"EDIT" : L"BUTTON",
                                       toWide(e->text()).c_str(), style, 0, 0, 0, 0, parent,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)), instance, nullptr);
        // A failed creation leaves the element without a control, so handleOf returns null for it.
        if (!control) continue;
        if (field) {
            // No length limit of its own (an EDIT's default is 32767).
            SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
            SendMessageW(control, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                         MAKELPARAM(kFieldTextMargin, kFieldTextMargin));
        }
        // Only elements with an accessible role get a name for screen readers.
        if (e->accessibility().role != AccessibleRole::None) accessible_names::name(control, e->accessibleName());
        controls_.push_back({e.get(), control, CreateSolidBrush(toColorRef(e->look().backColor))});
    }
}

void NativeControls::applyDensity(FontCache& fonts, const Scale& scale) {
    for (const Control& c : controls_) {
        SendMessageW(c.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.get(scale.toDevice(c.element->look().font))),
                     FALSE);
        sync(*c.element, scale);
    }
}

void NativeControls::sync(const Element& element, const Scale& scale) {
    HWND control = handleOf(element);
    if (!control) return;
    const Rect r = scale.toDevice(element.visibleRect());
    // SWP_NOACTIVATE here and SW_SHOWNA below keep placing or showing a control from activating
    // it.
    SetWindowPos(control, nullptr, r.left, r.top, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
    // Only a text that differs is written, so the caret stays where the user left it.
    const std::wstring text = toWide(element.text());
    if (textOf(control) != text) SetWindowTextW(control, text.c_str());
    // A control whose device rectangle is empty stays hidden even when its element is shown.
    ShowWindow(control, element.shown() && !r.empty() ? SW_SHOWNA : SW_HIDE);
}

void NativeControls::forgetNames() {
    for (const Control& c : controls_) accessible_names::forget(c.hwnd);
}

const NativeControls::Control* NativeControls::controlFor(HWND hwnd) const {
    const auto it = std::find_if(controls_.begin(), controls_.end(), [&](const Control& c) { return c.hwnd == hwnd; });
    return it == controls_.end() ? nullptr : &*it;
}

HWND NativeControls::handleOf(const Element& element) const {
    const auto it =
        std::find_if(controls_.begin(), controls_.end(), [&](const Control& c) { return c.element == &element; });
    return it == controls_.end() ? nullptr : it->hwnd;
}

std::string NativeControls::text(const Element& element) const {
    HWND control = handleOf(element);
    // An element with no control reads as empty text.
    return control ? toUtf8(textOf(control)) : std::string();
}

HBRUSH NativeControls::colour(HWND control, HDC dc) const {
    const Control* c = controlFor(control);
    if (!c) return nullptr;
    SetTextColor(dc, toColorRef(c->element->look().textColor));
    SetBkColor(dc, toColorRef(c->element->look().backColor));
    // Text and back colours are read from the element on each call; the brush is the one made at
    // creation and stays owned here.
    return c->background;
}

}  // namespace vclock::win32
