#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app/win32/font_cache.h"
#include "app/window/scale.h"
#include "app/window/window.h"

namespace vclock::win32 {

// The native controls of one window: an EDIT for each text field, with the
// standard sunken border, no length limit and the field's margin, and a
// BUTTON for each button; each kept where its element is, at the window's
// density, with its element's text, font and colours. The controls go with
// their parent window; the brushes they are painted with go with this.
class NativeControls {
public:
    struct Control {
        Element* element;
        HWND hwnd;
        HBRUSH background;
    };

    NativeControls() = default;
    NativeControls(const NativeControls&) = delete;
    NativeControls& operator=(const NativeControls&) = delete;
    ~NativeControls();

    // Makes the controls of the window's fields and buttons, hidden until
    // placed at a density (applyDensity), named for screen readers.
    void create(HWND parent, const Window& window, HINSTANCE instance);
    // Fonts and places for a screen density.
    void applyDensity(FontCache& fonts, const Scale& scale);
    // The element's control follows its place, visibility and text.
    void sync(const Element& element, const Scale& scale);
    // Drops what screen readers were given, before the controls go.
    void forgetNames();

    const std::vector<Control>& all() const { return controls_; }
    const Control* controlFor(HWND hwnd) const;
    // The element's control, or null where the core paints the element.
    HWND handleOf(const Element& element) const;
    std::string text(const Element& element) const;
    // Colours a field's control as its element says (WM_CTLCOLOREDIT): the
    // brush to paint it with, or null for a control that is not ours.
    HBRUSH colour(HWND control, HDC dc) const;

private:
    std::vector<Control> controls_;
};

}  // namespace vclock::win32
