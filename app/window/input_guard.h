#pragma once

namespace vclock {

// Decides whether the user's input may act on a window at all, before the
// window's own rules see it (Window::setInputGuard). A host asks for every
// key press and mouse press it would hand to the window or to one of its
// controls; input that is not admitted goes nowhere.
class InputGuard {
public:
    virtual ~InputGuard() = default;

    // A key press, other than a modifier alone (Shift, Ctrl, Alt, the logo
    // and lock keys), which type nothing and act on nothing by themselves;
    // `autoRepeat` when it comes from a key held down.
    virtual bool admitKey(bool autoRepeat) = 0;
    // A press of a mouse button on the window or one of its controls.
    virtual bool admitPress() = 0;
    // The window got the keyboard focus from the platform: keys typed until
    // now went to another window.
    virtual void keyboardFocusGained() = 0;
};

}  // namespace vclock
