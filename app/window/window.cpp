#include "app/window/window.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "app/window/desktop.h"
#include "app/window/keys.h"

namespace vclock {

namespace {
// Changes a batch holds before it merges them: more than a run of the tick
// makes, so that holding them allocates nothing.
constexpr std::size_t kHeldChanges = 32;
}  // namespace

Window::Window(Desktop& desktop, std::string name, int clientWidthTwips, int clientHeightTwips)
    : desktop_(desktop), name_(std::move(name)), clientWidth_(clientWidthTwips), clientHeight_(clientHeightTwips) {
    held_.reserve(kHeldChanges);
}

Window::~Window() {
    // A host that outlives its window (one the runtime owns) stops showing it.
    if (view_) view_->unloaded();
}

void Window::setCaption(std::string_view caption) {
    // Written on every tick, usually with the same text: only a change is
    // passed on, and it is copied into the storage the old caption had.
    if (caption == caption_) return;
    caption_.assign(caption);
    if (view_) view_->captionChanged();
}

WindowRole Window::accessibleRole() const {
    if (accessibleRole_) return *accessibleRole_;
    return isDialog() ? WindowRole::Dialog : WindowRole::Frame;
}

void Window::presentAccessibly(Element& element, Accessibility accessibility) {
    element.setAccessibility(std::move(accessibility));
    accessibleElements_.push_back(&element);
}

void Window::setWindowState(WindowState state) {
    state_ = state;
    if (state != WindowState::Minimized) restoredState_ = state;
    if (view_) view_->windowStateChanged();
}

void Window::setOnScreen(bool onScreen) {
    if (onScreen == onScreen_) return;
    onScreen_ = onScreen;
    if (onScreen_ && std::exchange(missedPaint_, false)) {
        // Whatever the host kept from before may be stale anywhere.
        const int width = std::max(twipsToPixels(clientWidth_), picture_ ? picture_->width : 0);
        const int height = std::max(twipsToPixels(clientHeight_), picture_ ? picture_->height : 0);
        invalidate({0, 0, width, height});
    }
    if (events.onScreenChanged) events.onScreenChanged();
}

void Window::minimizedByPlatform(bool minimized) {
    const WindowState state = minimized ? WindowState::Minimized : restoredState_;
    if (state != state_) setWindowState(state);
}

void Window::comeForward() {
    if (state_ == WindowState::Minimized) setWindowState(restoredState_);
    if (view_) view_->forwardRequested();
}

Element& Window::add(ElementKind kind, std::string name, int index, Element* container) {
    elements_.push_back(std::make_unique<Element>(*this, kind, std::move(name), index, container));
    return *elements_.back();
}

Element& Window::element(const std::string& name, int index) const {
    for (const auto& e : elements_) {
        if (e->name() == name && e->index() == index) return *e;
    }
    throw std::out_of_range("window " + name_ + " has no element " + name);
}

FrameSet Window::frameSet(const std::string& name) const {
    std::vector<Element*> members;
    for (const auto& e : elements_) {
        if (e->name() != name || e->index() < 0) continue;
        const auto index = static_cast<std::size_t>(e->index());
        if (members.size() <= index) members.resize(index + 1, nullptr);
        members[index] = e.get();
    }
    for (Element* m : members) {
        if (!m) throw std::out_of_range("frame set " + name + " has a gap");
    }
    return FrameSet(std::move(members));
}

void Window::setView(WindowView* view) {
    if (view_ && view != view_) {
        for (const auto& e : elements_) e->fetchEditedText();
    }
    view_ = view;
}

void Window::invalidate(const Rect& area) {
    if (area.empty() || !view_) return;
    if (!onScreen_) {
        missedPaint_ = true;
        return;
    }
    if (batches_ > 0) {
        if (held_.size() < held_.capacity()) {
            held_.push_back(area);
        } else {
            held_.back() = unite(held_.back(), area);
        }
        return;
    }
    view_->invalidate(area);
}

Window::PaintBatch::PaintBatch(Window& window) : window_(window) { ++window_.batches_; }

Window::PaintBatch::~PaintBatch() {
    if (--window_.batches_ > 0) return;
    if (window_.view_ && window_.onScreen_ && !window_.held_.empty()) window_.view_->invalidateAreas(window_.held_);
    window_.held_.clear();
}

void Window::controlChanged(Element& element) {
    if (view_) view_->controlChanged(element);
}

void Window::pointerChanged() {
    if (view_) view_->pointerChanged();
}

void Window::paint(Painter& painter, const Rect& area) const {
    // Each pixel is drawn as few times as it can be: nothing is drawn under
    // an element whose own pixels hide all of the area, and the back colour
    // only where no opaque window picture lies.
    auto bottom = elements_.rbegin();
    bool covered = false;
    for (auto it = elements_.begin(); it != elements_.end() && !covered; ++it) {
        if (!(*it)->coversOpaquely(area)) continue;
        bottom = std::make_reverse_iterator(it + 1);
        covered = true;
    }
    painter.setClip(area);
    if (!covered) {
        if (picture_ && picture_->opaque) {
            for (const Rect& part : outside(area, {0, 0, picture_->width, picture_->height})) {
                if (!part.empty()) painter.fillRect(part, backColor_);
            }
        } else {
            painter.fillRect(area, backColor_);
        }
        if (picture_) painter.drawPicture(*picture_, {0, 0});
    }
    for (auto it = bottom; it != elements_.rend(); ++it) {
        const Element& e = **it;
        if (!e.shown() || !e.paintedByCore()) continue;
        const Rect clip = intersect(area, e.visibleRect());
        if (clip.empty()) continue;
        painter.setClip(clip);
        e.paint(painter);
    }
    // The focus cue, over everything the core paints: a white ring round a
    // black one just inside the focused element's box, which stands out
    // from the light and the dark parts of the scene alike.
    if (const Rect cue = focusCueArea(); !intersect(area, cue).empty()) {
        painter.setClip(intersect(area, cue));
        painter.drawFrameBorder(cue, Color::rgb(255, 255, 255));
        painter.drawFrameBorder({cue.left + 1, cue.top + 1, cue.width - 2, cue.height - 2}, Color::rgb(0, 0, 0));
    }
    painter.setClip(area);
}

Rect Window::focusCueArea() const {
    if (!focusCueShown() || !focus_->paintedByCore()) return {};
    return focus_->visibleRect();
}

template <class Change>
void Window::changeFocus(Change&& change) {
    const Rect before = focusCueArea();
    change();
    const Rect after = focusCueArea();
    if (before == after) return;
    invalidate(before);
    invalidate(after);
}

Element* Window::hitTest(Point pixel) const {
    for (const auto& e : elements_) {
        if (e->kind() == ElementKind::TextField && e->shown() && e->visibleRect().contains(pixel)) return e.get();
    }
    // A frame is added before its contents, so it stacks above them, yet
    // it lies behind them: it takes the mouse only where none of them is.
    Element* frame = nullptr;
    for (const auto& e : elements_) {
        if (!e->shown() || !e->visibleRect().contains(pixel)) continue;
        if (e->kind() != ElementKind::Frame) return e.get();
        if (!frame) frame = e.get();
    }
    return frame;
}

void Window::pointTo(const Point* pixel) {
    Element* now = pressed_ ? captured_ : pixel ? hitTest(*pixel) : nullptr;
    Element* before = std::exchange(pointed_, now);
    if (now == before) return;
    if (before && before->events.mouseLeave) before->events.mouseLeave();
    if (now && now->events.mouseEnter) now->events.mouseEnter();
}

void Window::mousePress(Point pixel, MouseButton button) {
    Element* target = hitTest(pixel);
    if (!pressed_) {
        pressed_ = true;
        captured_ = target;
    }
    pointTo(&pixel);
    // The mouse hides the focus cue, wherever it is pressed.
    changeFocus([&] { focusCue_ = false; });
    if (target && target->kind() == ElementKind::TextField) setFocus(target, FocusCause::Mouse);
    if (target && target->events.mouseDown) target->events.mouseDown(button);
}

void Window::mouseRelease(Point pixel, MouseButton button) {
    if (!pressed_) return;
    pressed_ = false;
    Element* began = std::exchange(captured_, nullptr);
    const bool secondOfDouble = std::exchange(doubleClickPress_, false);
    if (began && began->events.mouseUp) began->events.mouseUp(button);
    pointTo(&pixel);
    if (secondOfDouble || hitTest(pixel) != began) return;
    if (began) {
        if (began->events.click) began->events.click();
    } else if (events.click) {
        events.click();
    }
}

void Window::mouseDoubleClick(Point pixel, MouseButton button) {
    // The second press of a double-click: its release gives no further Click.
    mousePress(pixel, button);
    doubleClickPress_ = true;
    if (!captured_ && events.dblClick) events.dblClick();
}

void Window::mouseMove(Point pixel) {
    pointTo(&pixel);
    Element* target = pressed_ ? captured_ : hitTest(pixel);
    if (target && target->events.mouseMove) target->events.mouseMove();
}

void Window::mouseLeft() {
    if (!pressed_) pointTo(nullptr);
}

void Window::press(Element* target) {
    if (pressed_) return;
    if (!target) {
        if (events.click) events.click();
        return;
    }
    if (target->kind() == ElementKind::TextField) setFocus(target);
    if (target->events.mouseDown) target->events.mouseDown(MouseButton::Left);
    if (target->events.mouseUp) target->events.mouseUp(MouseButton::Left);
    // A release over an element that has gone from view is no click on it.
    if (target->shown() && target->events.click) target->events.click();
}

const Icon* Window::pointerAt(Point pixel) const {
    const Element* target = pressed_ ? captured_ : hitTest(pixel);
    if (target && target->mousePointer() == MousePointer::Custom && target->mouseIcon()) {
        return target->mouseIcon().get();
    }
    return nullptr;
}

std::string Window::toolTipAt(Point pixel) const {
    const Element* target = hitTest(pixel);
    return target ? target->toolTip() : std::string();
}

void Window::setFocus(Element* element, FocusCause cause) {
    changeFocus([&] {
        focus_ = element;
        if (cause != FocusCause::Program) focusCue_ = cause == FocusCause::Keyboard;
    });
    if (view_ && element) view_->focusRequested(*element, cause);
}

void Window::focusMayHaveLeftView() {
    if (!focus_ || focus_->shown()) return;
    const std::vector<Element*> order = tabOrder();
    setFocus(order.empty() ? nullptr : order.front());
}

std::vector<Element*> Window::tabOrder() const {
    std::vector<Element*> order;
    for (const auto& e : elements_) {
        if (e->takesFocus() && e->shown()) order.push_back(e.get());
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Element* a, const Element* b) { return a->tabIndex() < b->tabIndex(); });
    return order;
}

bool Window::keyTyped(char32_t key, bool shift) {
    if (!loaded_) return true;
    if (key == kTabKey) {
        const std::vector<Element*> order = tabOrder();
        if (order.empty()) return true;
        const auto at = std::find(order.begin(), order.end(), focus_);
        const auto n = static_cast<std::ptrdiff_t>(order.size());
        std::ptrdiff_t next = shift ? n - 1 : 0;
        if (at != order.end()) next = ((at - order.begin()) + (shift ? n - 1 : 1)) % n;
        setFocus(order[static_cast<std::size_t>(next)], FocusCause::Keyboard);
        return true;
    }
    if (!isCharacterKey(key)) return false;
    if (events.keyPress && (keyPreview_ || !focus_)) {
        events.keyPress(key);
        if (!loaded_) return true;
    }
    const bool press = key == kReturnKey || (key == kSpaceKey && focus_ && focus_->paintedByCore());
    if (!press || !focus_ || !focus_->takesFocus() || !focus_->shown() || !focus_->events.keyPress) return false;
    // A press by the keyboard shows where the focus is, wherever it goes next.
    changeFocus([&] { focusCue_ = true; });
    focus_->events.keyPress();
    return true;
}

void Window::load() {
    if (loaded_) return;
    loaded_ = true;
    if (events.load) events.load();
    // As a window opens, the focus goes to the first element that takes it.
    // A dialog shows where the focus is from the start: it is there to be
    // answered, from the keyboard as readily as with the mouse. The main
    // window's face stays as it is drawn until a key is used.
    if (loaded_) {
        const std::vector<Element*> order = tabOrder();
        changeFocus([&] { focusCue_ = isDialog(); });
        if (!order.empty()) setFocus(order.front());
    }
}

void Window::unload() {
    if (!loaded_) return;
    if (events.unload) events.unload();
    loaded_ = false;
    if (view_) view_->unloaded();
}

void Window::requestClose() {
    if (events.closeRequest) {
        events.closeRequest();
    } else {
        unload();
    }
}

void Window::endingSoon() {
    if (loaded_ && events.endingSoon) events.endingSoon();
}

void Window::secondStart() {
    if (loaded_ && events.secondStart) events.secondStart();
}

void showModal(Window& dialog, Window& owner) {
    dialog.load();
    owner.desktop().showModal(dialog, owner);
    if (owner.loaded() && owner.events.activate) owner.events.activate();
}

}  // namespace vclock
