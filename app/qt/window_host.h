#pragma once

#include <functional>
#include <map>
#include <optional>

#include <QCursor>
#include <QWidget>

#include "app/window/scale.h"
#include "app/window/window.h"

namespace vclock {
class Runtime;
}

namespace vclock::qt {

class TypedKeys;


// A top-level Qt widget showing one core window: it paints the rectangles
// the window reports as changed, hands the mouse and keys to the window,
// and keeps native controls (line edits, push buttons) over the window's
// text fields and buttons.
class WindowHost final : public QWidget, public WindowView {
public:
    WindowHost(Runtime& runtime, Window& window, QWidget* owner);
    ~WindowHost() override;

    // Called once the window has been unloaded and the widget hidden.
    std::function<void()> onUnloaded;

    // Puts the window on screen where the window says: at the pointer, and
    // brought to the person when it demands attention.
    void showOnScreen();

    // Pixels repainted since the widget was shown, counted from paint events.
    long long paintedPixels() const { return paintedPixels_; }

    // For assistive technology, which acts on the window from outside its
    // events (app/qt/accessibility). Null once unloaded.
    Window* coreWindow() const { return window_; }
    Runtime& runtime() const { return runtime_; }
    // Client pixels of the window in the widget, which may frame them.
    QRect widgetRect(const Rect& client) const;

    // WindowView
    void invalidate(const Rect& area) override;
    void invalidateAreas(std::span<const Rect> areas) override;
    void captionChanged() override;
    void windowStateChanged() override;
    void controlChanged(Element& element) override;
    std::string fieldText(const Element& element) override;
    void pointerChanged() override;
    void focusRequested(Element& element, FocusCause cause) override;
    void unloaded() override;
    void forwardRequested() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControl(Element& element);
    void syncControl(Element& element, QWidget& control);
    // Hands a key to the window, which decides what it does; true when the
    // key must go no further (Tab, a key its guard swallowed, or the window went).
    bool keyToWindow(QKeyEvent* event);
    // Whether the window's guard lets a mouse press act.
    bool pressAdmitted();
    void moveToPointer();
    // Raises and activates the window; where that does not give it the
    // focus, its owner is flagged until it has the focus or goes.
    void bringToPerson();
    void flagOwner(bool flagged);
    // Shows the window's focus cue on the focused native control, or hides it.
    void showFocusCue();
    // A point of the widget in the window's client pixels.
    Point clientPoint(QPointF at) const;
    void paintDialogFrame(QPainter& painter);
    void updatePointer(QPoint at);
    QCursor cursorFor(const Icon* icon);
    template <class F>
    void toWindow(F&& handler);

    Runtime& runtime_;
    Window* window_;  // null once unloaded
    std::map<Element*, QWidget*> controls_;
    std::map<const Element*, TypedKeys*> typedKeys_;  // of each text field's edit, its child
    PictureHandle cursorIcon_;  // the first picture of the icon cursor_ shows, held so it is never mistaken
    Scale cursorScale_;         // the density cursor_ was made for
    QCursor cursor_;
    long long paintedPixels_ = 0;
    // Where the pointer was last seen over the widget; none once it left.
    std::optional<QPoint> pointer_;
    bool watchingExposure_ = false;
    bool closing_ = false;
    // Width of the dialog frame drawn around the client area: a dialog
    // without title bar gets no frame from the window manager, and none
    // at all where no window manager runs.
    int frameWidth_ = 0;
    bool ownerFlagged_ = false;
    bool applyingState_ = false;     // the state changes as the window asks
    bool platformMinimized_ = false;  // as the window manager last reported
};

}  // namespace vclock::qt
