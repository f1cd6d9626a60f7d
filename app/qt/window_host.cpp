#include "app/qt/window_host.h"

#include <limits>

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <qdrawutil.h>

#include "app/pointer/pointer_image.h"
#include "app/qt/accessibility.h"
#include "app/qt/picture_image.h"
#include "app/qt/qt_painter.h"
#include "app/qt/typed_keys.h"
#include "app/qt/x11_desktop.h"
#include "app/runtime.h"
#include "app/window/keys.h"
#include "app/window/placement.h"

namespace vclock::qt {
namespace {

// The width of the standard fixed dialog frame: a raised 3-D edge of two
// pixels and one of face colour.
constexpr int kDialogFrameWidth = 3;
// How long a window manager may take to give an activated window the
// focus before the window counts as refused it. Window managers answer
// within milliseconds; should the focus come later, the flag goes again.
constexpr int kFocusWaitMs = 500;
// The pixels QLineEdit keeps between its text margins and its text, left
// and right (QLineEditPrivate::horizontalMargin).
constexpr int kQtLineEditMargin = 2;

Rect coreRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The character a key types for the window (0 for none); Tab whether or not
// Shift is held, as Qt names Shift+Tab a key of its own.
char32_t characterOf(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) return kTabKey;
    return event.text().toUcs4().value(0);
}

// A modifier or lock key on its own types nothing and acts on nothing.
bool modifierAlone(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock: return true;
        default: return false;
    }
}

bool isPress(const QEvent& event) {
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
}

MouseButton coreButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton: return MouseButton::Right;
        case Qt::MiddleButton: return MouseButton::Middle;
        default: return MouseButton::Left;
    }
}

}  // namespace

WindowHost::WindowHost(Runtime& runtime, Window& window, QWidget* owner)
    : QWidget(owner), runtime_(runtime), window_(&window) {
    Qt::WindowFlags flags = window.isDialog() ? Qt::Dialog : Qt::Window;
    if (!window.hasTitleBar()) flags |= Qt::FramelessWindowHint;
    if (window.isDialog() && !window.hasTitleBar()) frameWidth_ = kDialogFrameWidth;
    // A window kept off the taskbar stays with its owner, as dialogs do.
    if (!window.showInTaskbar() && !owner) flags |= Qt::Tool;
    // Above other programs' windows while it shows, focused or not.
    if (window.demandsAttention()) flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    const QSize outer(twipsToPixels(window.clientWidth()) + 2 * frameWidth_,
                      twipsToPixels(window.clientHeight()) + 2 * frameWidth_);
    resize(outer);
    if (window.isDialog()) setFixedSize(outer);
    if (window.icon()) setWindowIcon(iconOf(*window.icon()));
    // Elements are listed top-most first; later-created widgets stack on top.
    for (auto it = window.elements().rbegin(); it != window.elements().rend(); ++it) {
        if (!(*it)->paintedByCore()) createControl(**it);
    }
    exposeToAssistiveTechnology(*this, controls_);
    captionChanged();
    window.setView(this);
    // A window may ask for focus while it loads, before it has a host.
    if (window.focus()) focusRequested(*window.focus(), FocusCause::Program);
}

WindowHost::~WindowHost() {
    if (window_) window_->setView(nullptr);
}

template <class F>
void WindowHost::toWindow(F&& handler) {
    runtime_.dispatch([&] {
        if (window_) handler(*window_);
    });
}

void WindowHost::createControl(Element& element) {
    QWidget* control = nullptr;
    if (element.kind() == ElementKind::TextField) {
        auto* edit = new QLineEdit(this);
        // The field has no length limit of its own (QLineEdit's default is 32767).
        edit->setMaxLength(std::numeric_limits<int>::max());
        // The core fetches the text when it reads it; a key only marks it changed.
        const auto edited = [this, &element] { toWindow([&](Window&) { element.fieldEdited(); }); };
        // Before the key preview below, which must see each key on its own.
        typedKeys_[&element] = new TypedKeys(*edit, edited);
        connect(edit, &QLineEdit::textEdited, this, edited);
        control = edit;
    } else {
        auto* button = new QPushButton(this);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, &element] {
            toWindow([&](Window&) {
                if (element.events.click) element.events.click();
            });
        });
        control = button;
    }
    control->installEventFilter(this);
    controls_[&element] = control;
    syncControl(element, *control);
}

void WindowHost::syncControl(Element& element, QWidget& control) {
    const ElementLook& look = element.look();
    control.setGeometry(widgetRect(element.visibleRect()));
    control.setFont(qtFont(look.font));
    QPalette palette = control.palette();
    palette.setColor(QPalette::Base, qtColor(look.backColor));
    palette.setColor(QPalette::Button, qtColor(look.backColor));
    palette.setColor(QPalette::Text, qtColor(look.textColor));
    palette.setColor(QPalette::ButtonText, qtColor(look.textColor));
    control.setPalette(palette);
    const QString text = QString::fromStdString(element.text());
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
        // The standard sunken field border of two pixels, shadow above and
        // left, light below and right, whatever the style draws; no padding,
        // and the text kFieldTextMargin inside the border. QLineEdit keeps
        // kQtLineEditMargin pixels of its own inside its text margins.
        edit->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid; border-color: %1 %2 %2 %1;"
                                           " padding: 0px; margin: 0px; background: %3; color: %4; }")
                                .arg(qtColor(Color::buttonShadow()).name(), QStringLiteral("#ffffff"),
                                     qtColor(look.backColor).name(), qtColor(look.textColor).name()));
        edit->setTextMargins(kFieldTextMargin - kQtLineEditMargin, 0, kFieldTextMargin - kQtLineEditMargin, 0);
        if (edit->text() != text) {
            typedKeys_.at(&element)->flush();  // typed before the core's text, so replaced by it
            edit->setText(text);
        }
        edit->setAlignment(look.align == Align::Center  ? Qt::AlignHCenter
                           : look.align == Align::Right ? Qt::AlignRight
                                                        : Qt::AlignLeft);
    } else if (auto* button = qobject_cast<QPushButton*>(&control)) {
        button->setText(text);
    }
    control.setVisible(element.shown());
}

std::string WindowHost::fieldText(const Element& element) {
    const auto it = typedKeys_.find(&element);
    if (it == typedKeys_.end()) return {};
    it->second->flush();
    return it->second->edit().text().toStdString();
}

void WindowHost::invalidate(const Rect& area) { update(widgetRect(area)); }

void WindowHost::invalidateAreas(std::span<const Rect> areas) {
    QRegion region;
    for (const Rect& area : areas) region += widgetRect(area);
    update(region);
}

Point WindowHost::clientPoint(QPointF at) const {
    return {static_cast<int>(at.x()) - frameWidth_, static_cast<int>(at.y()) - frameWidth_};
}

QRect WindowHost::widgetRect(const Rect& client) const { return qtRect(client).translated(frameWidth_, frameWidth_); }

void WindowHost::captionChanged() {
    if (window_) setWindowTitle(QString::fromStdString(window_->caption()));
}

void WindowHost::windowStateChanged() {
    if (!window_) return;
    applyingState_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{applyingState_};
    switch (window_->windowState()) {
        case WindowState::Maximized:
            // Without a window manager a maximised window keeps its own
            // size, so it is given the place of a maximised window as well.
            if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
                setGeometry(qtRect(maximisedPlace({coreRect(s->geometry()), coreRect(s->availableGeometry())})));
            setWindowState(Qt::WindowMaximized);
            break;
        // Minimised keeps the maximised state beside it, so the window
        // manager shows the window maximised again when it restores it.
        case WindowState::Minimized: setWindowState(windowState() | Qt::WindowMinimized); break;
        case WindowState::Normal: setWindowState(Qt::WindowNoState); break;
    }
}

void WindowHost::changeEvent(QEvent* event) {
    // The window manager minimised or restored the window (the taskbar, a
    // keyboard shortcut): the window decides which state it shows again.
    // Only a restore of a minimise the window manager has reported counts:
    // while a minimise asked for here is on its way, Qt may still report
    // the state from before it.
    if (event->type() == QEvent::WindowStateChange && window_ && !applyingState_ &&
        isMinimized() != platformMinimized_) {
        platformMinimized_ = isMinimized();
        toWindow([&](Window& w) { w.minimizedByPlatform(platformMinimized_); });
    }
    QWidget::changeEvent(event);
}

void WindowHost::showOnScreen() {
    if (window_ && window_->opensAtPointer()) moveToPointer();
    const bool demands = window_ && window_->demandsAttention();
    if (demands) {
        // Shown where the person is: window managers keep a dialog on its
        // owner's desktop, so the owner comes along to the desktop shown.
        x11::showOnEveryDesktop(*this);
        if (parentWidget()) x11::moveToCurrentDesktop(*parentWidget()->window());
    }
    show();
    showFocusCue();  // showing a window clears Qt's mark
    if (demands) bringToPerson();
}

void WindowHost::showFocusCue() {
    // The style marks the focused button where the window shows the focus
    // cue: Qt's own mark of a focus the keyboard moved.
    setAttribute(Qt::WA_KeyboardFocusChange, window_ && window_->focusCueShown());
    if (QWidget* focused = focusWidget()) focused->update();
}

void WindowHost::moveToPointer() {
    // Qt knows the monitors, with their work areas, except where the X
    // server reports heads only through XINERAMA (Xephyr's, a few drivers');
    // then XINERAMA's heads count, in the screen's device pixels.
    std::vector<Monitor> monitors = x11::xineramaMonitors();
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (monitors.size() > static_cast<std::size_t>(screens.size())) {
        const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        const auto logical = [ratio](const Rect& r) {
            return coreRect(QRectF(r.left / ratio, r.top / ratio, r.width / ratio, r.height / ratio).toRect());
        };
        for (Monitor& m : monitors) m = {logical(m.area), logical(m.workArea)};
    } else {
        monitors.clear();
        for (const QScreen* s : screens) monitors.push_back({coreRect(s->geometry()), coreRect(s->availableGeometry())});
    }
    const QPoint pointer = QCursor::pos();
    const Point at = placeAtPointer(width(), height(), {pointer.x(), pointer.y()}, monitors);
    move(at.x, at.y);
}

void WindowHost::bringToPerson() {
    // Raised and activated: on X11 Qt asks the window manager through
    // _NET_ACTIVE_WINDOW, on Wayland through xdg-activation where the
    // compositor offers it.
    raise();
    activateWindow();
    QTimer::singleShot(kFocusWaitMs, this, [this] {
        if (window_ && !x11::isActive(*this).value_or(isActiveWindow())) flagOwner(true);
    });
}

void WindowHost::flagOwner(bool flagged) {
    QWidget* owner = parentWidget() ? parentWidget()->window() : this;
    ownerFlagged_ = flagged;
    x11::setUrgent(*owner, flagged);
    // The window manager's "demands attention" as well (EWMH), on any platform Qt serves.
    if (flagged) QApplication::alert(owner);
}

void WindowHost::forwardRequested() {
    // The window's state is the window's already: restored if it was minimised.
    raise();
    activateWindow();
    // A modal window over this one (the notice, a message box) comes along on top.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) {
        modal->raise();
        modal->activateWindow();
    }
}

void WindowHost::controlChanged(Element& element) {
    if (auto it = controls_.find(&element); it != controls_.end()) syncControl(element, *it->second);
}

void WindowHost::pointerChanged() {
    // Where the pointer was last seen: asking the display where it is now
    // would wait for an answer each time the butterfly flaps.
    if (pointer_) updatePointer(*pointer_);
}

void WindowHost::focusRequested(Element& element, FocusCause cause) {
    const bool byKeyboard = cause == FocusCause::Keyboard;
    if (auto it = controls_.find(&element); it != controls_.end()) {
        // A field the keyboard focuses has its text selected.
        it->second->setFocus(byKeyboard ? Qt::TabFocusReason : Qt::MouseFocusReason);
        showFocusCue();
        if (auto* edit = qobject_cast<QLineEdit*>(it->second); edit && byKeyboard) {
            typedKeys_.at(&element)->flush();
            edit->selectAll();
        }
    } else {
        // An element the core paints has the host's focus, and its own cue.
        setFocus(Qt::OtherFocusReason);
        announceFocus(*this, element);
    }
}

void WindowHost::unloaded() {
    if (ownerFlagged_) flagOwner(false);
    window_->setView(nullptr);
    window_ = nullptr;
    closing_ = true;
    hide();
    if (onUnloaded) onUnloaded();
    deleteLater();
}

void WindowHost::paintDialogFrame(QPainter& painter) {
    qDrawWinPanel(&painter, rect(), palette(), false);
    qDrawPlainRect(&painter, rect().adjusted(2, 2, -2, -2), qtColor(Color::buttonFace()), frameWidth_ - 2);
}

void WindowHost::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (frameWidth_ > 0) paintDialogFrame(painter);
    painter.translate(frameWidth_, frameWidth_);
    QtPainter corePainter(painter);
    const QRect client = rect().adjusted(0, 0, -2 * frameWidth_, -2 * frameWidth_);
    for (const QRect& widgetArea : event->region()) {
        const QRect r = widgetArea.translated(-frameWidth_, -frameWidth_).intersected(client);
        paintedPixels_ += 1LL * r.width() * r.height();
        if (window_) window_->paint(corePainter, coreRect(r));
    }
}

bool WindowHost::pressAdmitted() {
    bool admitted = false;
    toWindow([&](Window& w) { admitted = w.admitsPress(); });
    return admitted;
}

void WindowHost::mousePressEvent(QMouseEvent* event) {
    pointer_ = event->position().toPoint();
    if (!pressAdmitted()) return;
    toWindow([&](Window& w) { w.mousePress(clientPoint(event->position()), coreButton(event->button())); });
    updatePointer(event->position().toPoint());
}

void WindowHost::mouseReleaseEvent(QMouseEvent* event) {
    pointer_ = event->position().toPoint();
    toWindow([&](Window& w) { w.mouseRelease(clientPoint(event->position()), coreButton(event->button())); });
    updatePointer(event->position().toPoint());
}

void WindowHost::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!pressAdmitted()) return;
    toWindow([&](Window& w) { w.mouseDoubleClick(clientPoint(event->position()), coreButton(event->button())); });
}

void WindowHost::mouseMoveEvent(QMouseEvent* event) {
    pointer_ = event->position().toPoint();
    toWindow([&](Window& w) { w.mouseMove(clientPoint(event->position())); });
    updatePointer(event->position().toPoint());
}

void WindowHost::keyPressEvent(QKeyEvent* event) {
    if (!keyToWindow(event)) QWidget::keyPressEvent(event);
}

bool WindowHost::keyToWindow(QKeyEvent* event) {
    if (!window_) return false;
    bool admitted = true;
    if (!modifierAlone(*event)) toWindow([&](Window& w) { admitted = w.admitsKey(event->isAutoRepeat()); });
    if (!admitted) return true;
    const char32_t key = characterOf(*event);
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    bool done = false;
    toWindow([&](Window& w) { done = w.keyTyped(key, shift); });
    return done || window_ == nullptr;
}

void WindowHost::showEvent(QShowEvent* event) {
    // Whether the window can be seen is the platform window's exposure:
    // minimised, or on another desktop, it is not exposed. A minimise the
    // platform refuses leaves it exposed, and the face keeps painting.
    if (!watchingExposure_ && windowHandle()) {
        windowHandle()->installEventFilter(this);
        watchingExposure_ = true;
    }
    QWidget::showEvent(event);
}

bool WindowHost::eventFilter(QObject* watched, QEvent* event) {
    // Before Qt paints for the exposure, so that a face that changed out of
    // sight is painted whole with it.
    if (event->type() == QEvent::Expose && watched == windowHandle()) {
        const bool exposed = windowHandle()->isExposed();
        toWindow([&](Window& w) { w.setOnScreen(exposed); });
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress && keyToWindow(static_cast<QKeyEvent*>(event))) return true;
    if (isPress(*event) && !pressAdmitted()) return true;
    if (event->type() == QEvent::FocusIn && window_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const FocusCause cause = reason == Qt::MouseFocusReason ? FocusCause::Mouse
                                 : reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                                     ? FocusCause::Keyboard
                                     : FocusCause::Program;
        for (const auto& [element, control] : controls_) {
            if (control == watched && window_->focus() != element) window_->setFocus(element, cause);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WindowHost::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    // The platform asks; the window decides (the clock saves and ends).
    event->ignore();
    toWindow([](Window& w) { w.requestClose(); });
}

bool WindowHost::event(QEvent* event) {
    // Tab moves the focus as the window says, before Qt's own focus chain.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (characterOf(*key) == kTabKey && keyToWindow(key)) return true;
    }
    if (event->type() == QEvent::Leave) {
        pointer_.reset();
        toWindow([](Window& w) { w.mouseLeft(); });
    }
    if (event->type() == QEvent::WindowActivate) {
        if (ownerFlagged_) flagOwner(false);
        toWindow([](Window& w) { w.keyboardFocusGained(); });
    }
    if (event->type() == QEvent::ToolTip && window_) {
        auto* help = static_cast<QHelpEvent*>(event);
        std::string tip;
        toWindow([&](Window& w) { tip = w.toolTipAt(clientPoint(help->pos())); });
        if (tip.empty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), QString::fromStdString(tip), this);
        }
        return true;
    }
    return QWidget::event(event);
}

void WindowHost::updatePointer(QPoint at) {
    if (!window_) return;
    setCursor(cursorFor(window_->pointerAt(clientPoint(at))));
}

QCursor WindowHost::cursorFor(const Icon* icon) {
    if (!icon || icon->images.empty()) return QCursor(Qt::ArrowCursor);
    // The pointer is as large as the face around it: Qt scales the face by
    // the screen's pixel ratio, but shows a cursor's pixels as they are.
    const Scale scale(qRound(kDesignDpi * devicePixelRatioF()));
    if (cursorIcon_ != icon->images.front().picture || cursorScale_ != scale) {
        const PictureHandle picture = pointerImage(*icon, scale);
        if (!picture) return QCursor(Qt::ArrowCursor);
        const Point hotSpot = pointerHotSpot(*picture);
        cursor_ = QCursor(QPixmap::fromImage(imageOf(*picture)), hotSpot.x, hotSpot.y);
        cursorIcon_ = icon->images.front().picture;
        cursorScale_ = scale;
    }
    return cursor_;
}

}  // namespace vclock::qt
