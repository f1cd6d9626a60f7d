/*
 * Keeps one element's place, look and content, and turns each change into repainting for its
 * window. Places are held in twips relative to the container, and pixel rectangles come from
 * summing the container chain before converting. Every change that can alter what is drawn goes
 * through changeLook: it invalidates the drawn area before and after the change, or reports the
 * change to the window when the element is a native control. An edited field's text is fetched
 * from the view only when it is next read.
 */
#include "app/window/element.h"

#include <utility>

#include "app/window/desktop.h"
#include "app/window/window.h"

namespace vclock {
namespace {

// A container's contents are cut just inside its single-pixel border.
constexpr int kContainerBorder = 1;
// A frame's border is the 3-D shadow line of the desktop, on every platform.
constexpr Color kFrameBorderColor = Color::buttonShadow();

// Shrinks by the border on each side; {10, 10, 50, 30} becomes {11, 11, 48, 28}.
Rect inner(const Rect& r) {
    return {r.left + kContainerBorder, r.top + kContainerBorder, r.width - 2 * kContainerBorder,
            r.height - 2 * kContainerBorder};
}

}  // namespace

Element::Element(Window& window, ElementKind kind, std::string name, int index, Element* container)
    : window_(window), kind_(kind), name_(std::move(name)), index_(index), container_(container) {}

// Hidden if this element or any container above it is hidden.
bool Element::shown() const {
    for (const Element* e = this; e; e = e->container_) {
        if (!e->visible_) return false;
    }
    return true;
}

// Offsets are summed in twips and converted once: left 100 inside a container at 200 converts 300.
Rect Element::pixelRect() const {
    int left = left_;
    int top = top_;
    for (const Element* c = container_; c; c = c->container_) {
        left += c->left_;
        top += c->top_;
    }
    return twipsRectToPixels(left, top, width_, height_);
}

// Clipped to the inside of every container's border, up the whole chain.
Rect Element::visibleRect() const {
    Rect r = pixelRect();
    for (const Element* c = container_; c; c = c->container_) r = intersect(r, inner(c->pixelRect()));
    return r;
}

// The pixels this element covers on screen right now; empty when it draws nothing.
static Rect drawnArea(const Element& e) {
    if (!e.shown() || !e.paintedByCore()) return {};
    // An unstretched picture covers only its own pixel size at the box's top left, not the whole
    // box.
    if (e.kind() == ElementKind::Picture) {
        if (!e.picture()) return {};
        if (e.look().stretch) return e.visibleRect();
        const Rect box = e.pixelRect();
        return intersect(Rect{box.left, box.top, e.picture()->width, e.picture()->height}, e.visibleRect());
    }
    return e.visibleRect();
}

template <class Change>
void Element::changeLook(Change&& change) {
    // Measured before and after so a move or shrink repaints both the old and the new place; when
    // the two are equal only one is invalidated.
    const Rect before = drawnArea(*this);
    change();
    const Rect after = drawnArea(*this);
    // A native control is left to the window, which updates the backend control instead of
    // repainting.
    if (!paintedByCore()) {
        window_.controlChanged(*this);
        return;
    }
    if (before == after) {
        window_.invalidate(after);
        return;
    }
    window_.invalidate(before);
    window_.invalidate(after);
}

void Element::move(int left, int top) {
    if (left == left_ && top == top_) return;
    changeLook([&] {
        left_ = left;
        top_ = top;
    });
}

void Element::setWidth(int width) { setBounds(left_, top_, width, height_); }
void Element::setHeight(int height) { setBounds(left_, top_, width_, height); }

void Element::setBounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    changeLook([&] {
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
    });
}

void Element::setVisible(bool visible) {
    if (visible == visible_) return;
    changeLook([&] { visible_ = visible; });
    // Runs after changeLook, so visible_ is already false when the window checks where the focus
    // is.
    if (!visible) window_.focusMayHaveLeftView();
}

void Element::setPicture(PictureHandle picture) {
    // An unstretched picture element takes the picture's pixel size, in twips; a null picture
    // keeps the current size.
    const bool resize = picture && kind_ == ElementKind::Picture && !look_.stretch;
    const int width = resize ? pixelsToTwips(picture->width) : width_;
    const int height = resize ? pixelsToTwips(picture->height) : height_;
    if (picture == picture_ && width == width_ && height == height_) return;
    changeLook([&] {
        picture_ = std::move(picture);
        width_ = width;
        height_ = height;
    });
}

// Differences are in picture pixels; they are shifted by the box and clipped to what is drawn.
void Element::setPicture(PictureHandle picture, std::span<const Rect> differences) {
    const bool sameSize = picture && picture_ && kind_ == ElementKind::Picture && !look_.stretch &&
                          picture->width == picture_->width && picture->height == picture_->height &&
                          pixelsToTwips(picture->width) == width_ && pixelsToTwips(picture->height) == height_;
    // A change of size or mode needs the full repaint of the one-argument overload.
    if (!sameSize) {
        setPicture(std::move(picture));
        return;
    }
    picture_ = std::move(picture);
    const Rect drawn = drawnArea(*this);
    const Rect box = pixelRect();
    for (const Rect& d : differences) {
        window_.invalidate(intersect({box.left + d.left, box.top + d.top, d.width, d.height}, drawn));
    }
}

bool Element::coversOpaquely(const Rect& area) const {
    // Only an unstretched opaque picture can hide what lies under it, and only where its drawn
    // area holds the whole area.
    if (kind_ != ElementKind::Picture || !picture_ || !picture_->opaque || look_.stretch) return false;
    return intersect(drawnArea(*this), area) == area;
}

const std::string& Element::text() const {
    fetchEditedText();
    return text_;
}

void Element::fetchEditedText() const {
    // The flag is cleared even when there is no view; text_ then keeps its last value.
    if (!fieldEdited_) return;
    fieldEdited_ = false;
    if (WindowView* view = window_.view()) text_ = view->fieldText(*this);
}

// The new text is stored without first fetching what was typed, so comparing it with text_ alone
// could skip a needed update.
void Element::setText(std::string text) {
    // Text typed since the last read is replaced without being fetched; it
    // may differ from the new text even where text_ does not.
    if (text == text_ && !fieldEdited_) return;
    changeLook([&] {
        fieldEdited_ = false;
        text_ = std::move(text);
        fitTextIfAutoSized();
    });
}

void Element::setLook(ElementLook look) {
    changeLook([&] {
        look_ = std::move(look);
        fitTextIfAutoSized();
    });
}

// Called inside changeLook, so the new size counts in the area repainted after the change.
void Element::fitTextIfAutoSized() {
    if (kind_ != ElementKind::Label || !look_.autoSize) return;
    const TextExtent extent = window_.desktop().measureText(look_.font, text_);
    width_ = pixelsToTwips(extent.width);
    height_ = pixelsToTwips(extent.height);
}

// A pointer change repaints nothing; only the window's pointer is updated.
void Element::setMousePointer(MousePointer pointer) {
    if (pointer == mousePointer_) return;
    mousePointer_ = pointer;
    window_.pointerChanged();
}

void Element::setMouseIcon(IconHandle icon) {
    if (icon == mouseIcon_) return;
    mouseIcon_ = std::move(icon);
    window_.pointerChanged();
}

// Stored without any notice to the window.
void Element::setToolTip(std::string text) { toolTip_ = std::move(text); }

void Element::paint(Painter& painter) const {
    const Rect box = pixelRect();
    switch (kind_) {
        case ElementKind::Picture:
            if (!picture_) return;
            if (look_.stretch) {
                painter.drawPictureScaled(*picture_, box);
            } else {
                painter.drawPicture(*picture_, {box.left, box.top});
            }
            return;
        case ElementKind::Label:
            // A transparent label draws only its text over what lies beneath.
            if (look_.opaque) painter.fillRect(box, look_.backColor);
            painter.drawText(text_, box, look_.font, look_.textColor, look_.align, look_.wrap);
            return;
        case ElementKind::Frame:
            painter.drawFrameBorder(box, kFrameBorderColor);
            return;
        case ElementKind::TextField:
        case ElementKind::Button:
            return;  // the backend's own controls
    }
}

}  // namespace vclock
