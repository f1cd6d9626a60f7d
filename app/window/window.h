#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/window/element.h"
#include "app/window/frame_set.h"
#include "app/window/input_guard.h"

namespace vclock {

class Desktop;
class Window;

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };
// None: no frame and no title bar. FixedDialog: a dialog frame the user
// cannot resize; with an empty caption it shows no title bar either.
enum class BorderStyle { None, FixedDialog };
// How a window presents itself to assistive technology: as a window, a
// dialog, or an alert, which a screen reader reads out whole as it opens.
enum class WindowRole { Frame, Dialog, Alert };
// How the focus came to an element. Only the keyboard shows where it is
// (the focus cue) and selects a text field's text; the mouse hides the cue
// again, and the program's own moves leave it as it was.
enum class FocusCause { Program, Mouse, Keyboard };

// What a backend is told about a window it hosts. All pixel rectangles are
// in the client area's pixels.
class WindowView {
public:
    virtual ~WindowView() = default;
    virtual void invalidate(const Rect& area) = 0;
    // Several areas at once, as a window passes on what it held
    // (Window::PaintBatch): a host that can asks its platform once.
    virtual void invalidateAreas(std::span<const Rect> areas) {
        for (const Rect& area : areas) invalidate(area);
    }
    virtual void captionChanged() {}
    virtual void windowStateChanged() {}
    // A text field or button changed place, visibility or text.
    virtual void controlChanged(Element&) {}
    // The text of a native text field that reported an edit
    // (Element::fieldEdited); a view without native fields is never asked.
    virtual std::string fieldText(const Element&) { return {}; }
    // An element's pointer style or mouse icon changed.
    virtual void pointerChanged() {}
    // The element takes the keyboard focus; a text field given it by the
    // keyboard has its whole text selected.
    virtual void focusRequested(Element&, FocusCause) {}
    // The window was unloaded, or destroyed while its view lives on.
    virtual void unloaded() {}
    // The window is to come to the front and take the focus (Window::comeForward).
    virtual void forwardRequested() {}
};

struct WindowEvents {
    std::function<void()> load;
    std::function<void()> activate;
    std::function<void()> unload;
    std::function<void()> click;
    std::function<void()> dblClick;
    std::function<void(char32_t)> keyPress;
    // The platform closes the window (the close key, logging out). Without
    // a handler the window is unloaded.
    std::function<void()> closeRequest;
    // The platform may end the program soon without a close to wait for:
    // logging off, which can still be cancelled, or the display gone.
    // Stores now what unloading would store; nothing closes.
    std::function<void()> endingSoon;
    // The window went out of sight or came back (Window::onScreen).
    std::function<void()> onScreenChanged;
    // The program was started again while this, its main window, shows:
    // the second start handed over to it and ended (one clock per session).
    std::function<void()> secondStart;
};

// A window as data: its attributes, its elements in one stacking order,
// painting into a Painter, hit testing and the mouse rules. It knows
// nothing of the platform; a backend hosts it through a WindowView. Of the
// runtime it uses the desktop alone: to measure its labels' texts and to
// show a dialog over itself.
class Window {
public:
    Window(Desktop& desktop, std::string name, int clientWidthTwips, int clientHeightTwips);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    const std::string& name() const { return name_; }
    Desktop& desktop() const { return desktop_; }
    int clientWidth() const { return clientWidth_; }    // twips
    int clientHeight() const { return clientHeight_; }  // twips

    const std::string& caption() const { return caption_; }
    void setCaption(std::string_view caption);
    WindowState windowState() const { return state_; }
    void setWindowState(WindowState state);
    // The platform minimised the window, or showed it again (the taskbar, the
    // window manager): shown again, it takes the state it had before it was
    // minimised, and its host is told so that it shows that state.
    void minimizedByPlatform(bool minimized);

    // Whether any of the window can be seen, as its host reports: not while
    // it is minimised, hidden, or where the platform says so, wholly
    // covered. Out of sight, changes are not passed to the host to paint;
    // back in sight, the whole window is repainted if anything changed.
    // Only the platform knows: a minimise it refuses leaves the window seen.
    bool onScreen() const { return onScreen_; }
    void setOnScreen(bool onScreen);

    Color backColor() const { return backColor_; }
    void setBackColor(Color color) { backColor_ = color; }
    const PictureHandle& picture() const { return picture_; }
    void setPicture(PictureHandle picture) { picture_ = std::move(picture); }
    const IconHandle& icon() const { return icon_; }
    void setIcon(IconHandle icon) { icon_ = std::move(icon); }
    BorderStyle borderStyle() const { return border_; }
    void setBorderStyle(BorderStyle border) { border_ = border; }
    // A dialog has a fixed dialog frame; it shows a title bar only with a caption.
    bool isDialog() const { return border_ == BorderStyle::FixedDialog; }
    bool hasTitleBar() const { return isDialog() && !caption_.empty(); }
    // Key preview: the window's KeyPress sees each character key before
    // the control that has the focus does.
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }
    bool showInTaskbar() const { return showInTaskbar_; }
    void setShowInTaskbar(bool show) { showInTaskbar_ = show; }
    // A window that must reach the person wherever they are: when it shows,
    // it appears on the desktop they are on, above other programs' windows,
    // and takes the focus; where the platform refuses a program the focus,
    // the program's own window is flagged instead (urgent on X11, a flashing
    // taskbar button on Windows) until the person comes to it.
    bool demandsAttention() const { return demandsAttention_; }
    void setDemandsAttention(bool demands) { demandsAttention_ = demands; }
    // Opens centred on the monitor that holds the pointer (placeAtPointer)
    // rather than over its owner.
    bool opensAtPointer() const { return opensAtPointer_; }
    void setOpensAtPointer(bool atPointer) { opensAtPointer_ = atPointer; }
    // Brings the window to the front with the focus, restored first if it is
    // minimised; a modal window over it comes along on top.
    void comeForward();

    // What assistive technology says of the window: its name, its role,
    // and its description, which is worked out when a screen reader asks
    // for it. Nothing announces that the description changed: the clock's
    // is the time, and a reader told of every second would say nothing else.
    const std::string& accessibleName() const { return accessibleName_; }
    void setAccessibleName(std::string name) { accessibleName_ = std::move(name); }
    WindowRole accessibleRole() const;
    void setAccessibleRole(WindowRole role) { accessibleRole_ = role; }
    std::string accessibleDescription() const { return describe_ ? describe_() : std::string(); }
    void setAccessibleDescription(std::function<std::string()> describe) { describe_ = std::move(describe); }
    // The elements presented to assistive technology, in the order it reads them.
    const std::vector<Element*>& accessibleElements() const { return accessibleElements_; }
    void presentAccessibly(Element& element, Accessibility accessibility);

    // Adds an element below every element added before it, so a layout
    // table listed top-most first is added in its own order.
    Element& add(ElementKind kind, std::string name, int index = -1, Element* container = nullptr);
    // The element with this name and member index; throws if the layout has none.
    Element& element(const std::string& name, int index = -1) const;
    FrameSet frameSet(const std::string& name) const;
    // Top-most first.
    const std::vector<std::unique_ptr<Element>>& elements() const { return elements_; }

    WindowEvents events;

    // A view that goes leaves the text typed into its fields behind. A view
    // is detached before it goes; a window that goes first tells its view
    // (WindowView::unloaded).
    void setView(WindowView* view);
    WindowView* view() const { return view_; }

    // Marks client pixels as changed.
    void invalidate(const Rect& area);

    // While one lives, the window's changes are held and passed to the host
    // together when the last one goes: a handler that changes the window in
    // steps, with yields between them, is painted once, when it is done.
    class PaintBatch {
    public:
        explicit PaintBatch(Window& window);
        PaintBatch(const PaintBatch&) = delete;
        PaintBatch& operator=(const PaintBatch&) = delete;
        ~PaintBatch();

    private:
        Window& window_;
    };
    void controlChanged(Element& element);
    void pointerChanged();

    // Paints `area` of the client: back colour, the window picture, then
    // the shown core-painted elements from the bottom of the stack to the top.
    void paint(Painter& painter, const Rect& area) const;

    // The top-most shown element under a client pixel, text fields first;
    // null where only the window lies.
    Element* hitTest(Point pixel) const;

    // The mouse rules: the element where a press began gets its release
    // wherever that happens, and a click when released over it; a press on
    // a text field focuses it; a double-click gives Click, then DblClick.
    void mousePress(Point pixel, MouseButton button);
    void mouseRelease(Point pixel, MouseButton button);
    void mouseDoubleClick(Point pixel, MouseButton button);
    void mouseMove(Point pixel);
    // The pointer left the window's client area (the host saw it go).
    void mouseLeft();
    // The element the pointer rules apply to now: the one under the pointer,
    // or where a press began while it lasts. It gets mouseEnter and
    // mouseLeave as this changes.
    Element* pointed() const { return pointed_; }
    // Whether the host has to tell of the pointer leaving the client area
    // (mouseLeft): only while the element under it reacts to its going.
    bool pointerLeavingMatters() const { return pointed_ && pointed_->events.mouseLeave; }
    // A press and release of the left button on `target` (null: the bare
    // window), as assistive technology asks for one: the events a click
    // there gives, whatever lies over the element and wherever the pointer
    // is. Ignored while a press of the mouse is under way.
    void press(Element* target);
    // The pointer to show over a pixel: an element's own icon, or null for the arrow.
    const Icon* pointerAt(Point pixel) const;
    std::string toolTipAt(Point pixel) const;

    Element* focus() const { return focus_; }
    void setFocus(Element* element, FocusCause cause = FocusCause::Program);
    // The focused element shows the focus cue: the keyboard brought the
    // focus, or the window is a dialog that has opened with it, and the
    // mouse has not been pressed since. A host shows it on its native
    // controls too.
    bool focusCueShown() const { return focusCue_ && focus_ && focus_->shown(); }
    // The elements that take the focus now (shown text fields, buttons and
    // tab stops), by tab index; equal indices keep the stacking order.
    std::vector<Element*> tabOrder() const;
    // A focused element has left view: the focus goes to the first element
    // in tab order, or nowhere.
    void focusMayHaveLeftView();
    // A key typed while the window is active (0: a key that types no
    // character). Tab moves the focus to the next element in tab order,
    // Shift+Tab to the one before, round the end. A character key goes to
    // KeyPress when the window has key preview or no control has the focus;
    // then Return, or Space on a tab stop, is the focused element's
    // keyPress. True when the focused control must not get the key too:
    // Tab, a key the focused element took, and any key after which the
    // window has been unloaded.
    bool keyTyped(char32_t key, bool shift = false);

    // Load (its handler runs, then the focus goes to the first element in
    // tab order), unload (its handler runs, the window closes).
    bool loaded() const { return loaded_; }
    void load();
    void unload();
    void requestClose();
    // Runs the endingSoon handler while the window is loaded.
    void endingSoon();
    // Runs the secondStart handler while the window is loaded.
    void secondStart();

    // The guard that decides whether input may act on the window at all
    // (null: all input may). A host asks before it hands on any key press
    // or mouse press; input not admitted goes nowhere.
    void setInputGuard(InputGuard* guard) { guard_ = guard; }
    bool admitsKey(bool autoRepeat) { return !guard_ || guard_->admitKey(autoRepeat); }
    bool admitsPress() { return !guard_ || guard_->admitPress(); }
    void keyboardFocusGained() {
        if (guard_) guard_->keyboardFocusGained();
    }

private:
    // Where the focus cue shows now: a core-painted element's box.
    Rect focusCueArea() const;
    // Runs a change of the focus or of its cue and repaints the cue's places.
    template <class Change>
    void changeFocus(Change&& change);
    // The pointer is at a client pixel, or gone (null).
    void pointTo(const Point* pixel);

    Desktop& desktop_;
    std::string name_;
    int clientWidth_;
    int clientHeight_;
    std::string caption_;
    WindowState state_ = WindowState::Normal;
    bool onScreen_ = true;
    bool missedPaint_ = false;  // changes came while out of sight
    int batches_ = 0;           // PaintBatch objects alive
    std::vector<Rect> held_;    // changes they hold, in a capacity kept between batches
    WindowState restoredState_ = WindowState::Normal;  // the last state other than minimised
    Color backColor_ = Color::buttonFace();
    PictureHandle picture_;
    IconHandle icon_;
    BorderStyle border_ = BorderStyle::None;
    bool showInTaskbar_ = true;
    bool demandsAttention_ = false;
    bool opensAtPointer_ = false;
    bool keyPreview_ = false;
    InputGuard* guard_ = nullptr;
    std::string accessibleName_;
    std::optional<WindowRole> accessibleRole_;
    std::function<std::string()> describe_;
    std::vector<Element*> accessibleElements_;
    std::vector<std::unique_ptr<Element>> elements_;
    WindowView* view_ = nullptr;
    Element* focus_ = nullptr;
    bool focusCue_ = false;
    bool loaded_ = false;
    bool pressed_ = false;  // a press is under way
    Element* captured_ = nullptr;  // where it began (null: the window)
    Element* pointed_ = nullptr;
    bool doubleClickPress_ = false;
};

// Shows `dialog` modally over `owner` and, once it has closed, activates
// the owner again, as the platform does when a program's window closes.
void showModal(Window& dialog, Window& owner);

}  // namespace vclock
