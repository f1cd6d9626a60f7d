/*
 * Gives each host window a Qt accessible interface, through a factory installed once, and lists
 * the core-painted accessible elements as extra children after the widget's native ones. Each
 * element interface is registered with Qt and deleted along with its HostAccessible. It holds the
 * host through a QPointer, so it reports itself invalid and empty once the host or its core window
 * is gone. Screen-reader presses are queued onto the event loop and then run inside the runtime's
 * dispatch. exposeToAssistiveTechnology names native controls and forwards line-edit text to the
 * core, and announceFocus sends Qt a focus event for a painted child.
 */
#include "app/qt/accessibility.h"

#include <vector>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPointer>

#include "app/qt/window_host.h"
#include "app/runtime.h"

namespace vclock::qt {
namespace {

// A press goes through the event loop, as a click does: the screen reader's
// call returns at once, and whatever the press opens (a message box, the
// end of the program) runs outside it.
void queuePress(WindowHost& host, Element* target) {
    QMetaObject::invokeMethod(
        &host,
        [&host, target] {
            host.runtime().dispatch([&] {
                // The core window is checked again here, because it may be gone by the time the
                // queued call runs. A null target means the press is on the window itself.
                if (Window* w = host.coreWindow()) w->press(target);
            });
        },
        Qt::QueuedConnection);
}

// A core-painted element with a role, as a child of its host window.
class ElementAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ElementAccessible(WindowHost& host, Element& element) : host_(&host), element_(element) {}

    const Element& element() const { return element_; }

    // Valid only while the host widget lives (the QPointer turns null when it is destroyed) and
    // still has a core window. The text, rect and state methods check this first.
    bool isValid() const override { return host_ && host_->coreWindow(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return host_ ? host_->windowHandle() : nullptr; }
    // The host's interface comes through the installed factory, so a painted element's parent is
    // its HostAccessible.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(host_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) return QString::fromStdString(element_.accessibleName());
        if (t == QAccessible::Description) return QString::fromStdString(element_.accessibility().description);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        // The host maps the element's visible rectangle to widget coordinates, and then its
        // top-left corner goes to screen coordinates.
        const QRect r = host_->widgetRect(element_.visibleRect());
        return {host_->mapToGlobal(r.topLeft()), r.size()};
    }

    QAccessible::Role role() const override {
        // Any role other than Button is reported as static text.
        return element_.accessibility().role == AccessibleRole::Button ? QAccessible::Button : QAccessible::StaticText;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        // An invalid or hidden element is reported as invisible, with no other flags set.
        s.invisible = !isValid() || !element_.shown();
        if (s.invisible) return s;
        s.focusable = element_.takesFocus();
        // Focused only when the core's focus is this element and the host widget itself has
        // keyboard focus.
        s.focused = host_->coreWindow()->focus() == &element_ && host_->hasFocus();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // Only buttons offer the action interface, so static text has no press.
        if (t == QAccessible::ActionInterface && role() == QAccessible::Button)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        // Unknown action names are ignored, and so are presses on an element whose core window is
        // gone.
        if (action == pressAction() && isValid()) queuePress(*host_, &element_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<WindowHost> host_;
    Element& element_;
};

// The host window: Qt's interface for a widget, named and described by the
// core window, with its core-painted accessible elements as children, in the
// core's order, after the native controls.
class HostAccessible final : public QAccessibleWidget {
public:
    // The children are built once, when Qt first creates this interface, and the list stays fixed
    // for the interface's life.
    explicit HostAccessible(WindowHost& host) : QAccessibleWidget(&host), host_(host) {
        if (Window* w = host.coreWindow()) {
            for (Element* e : w->accessibleElements()) {
                // Elements the core does not paint get no interface here.
                if (e->paintedByCore())
                    children_.push_back(QAccessible::registerAccessibleInterface(new ElementAccessible(host, *e)));
            }
        }
    }
    ~HostAccessible() {
        // The element interfaces live in Qt's registry by id and are deleted together with the
        // host's interface.
        for (QAccessible::Id id : children_) QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override {
        const Window* w = host_.coreWindow();
        // An empty core name falls back to Qt's own name for the widget.
        if (w && t == QAccessible::Name && !w->accessibleName().empty())
            return QString::fromStdString(w->accessibleName());
        if (w && t == QAccessible::Description) return QString::fromStdString(w->accessibleDescription());
        return QAccessibleWidget::text(t);
    }

    QAccessible::Role role() const override {
        const Window* w = host_.coreWindow();
        // With no core window the role is Frame, and Frame falls through to a plain window.
        switch (w ? w->accessibleRole() : WindowRole::Frame) {
            case WindowRole::Alert: return QAccessible::AlertMessage;
            case WindowRole::Dialog: return QAccessible::Dialog;
            case WindowRole::Frame: break;
        }
        return QAccessible::Window;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.modal = host_.isModal();
        return s;
    }

    // A core-painted element that has the focus is the focused child.
    QAccessibleInterface* focusChild() const override {
        const Window* w = host_.coreWindow();
        // A painted focus child is reported only while the host has keyboard focus. Otherwise Qt's
        // own answer covers the native controls.
        QAccessibleInterface* focused = paintedChild(w ? w->focus() : nullptr);
        return focused && host_.hasFocus() ? focused : QAccessibleWidget::focusChild();
    }

    QAccessibleInterface* paintedChild(const Element* element) const {
        for (QAccessible::Id id : children_) {
            // The static_cast holds because children_ contains only ids registered for
            // ElementAccessible.
            auto* child = static_cast<ElementAccessible*>(QAccessible::accessibleInterface(id));
            // A null element matches nothing, so a core window with no focus yields null.
            if (element && child && &child->element() == element) return child;
        }
        return nullptr;
    }

    int childCount() const override { return QAccessibleWidget::childCount() + static_cast<int>(children_.size()); }

    QAccessibleInterface* child(int index) const override {
        const int native = QAccessibleWidget::childCount();
        // Native children come first. With 3 native controls, index 3 is children_[0] and index 5
        // is children_[2], and any index past the end gives null.
        if (index < native) return QAccessibleWidget::child(index);
        const auto i = static_cast<std::size_t>(index - native);
        return i < children_.size() ? QAccessible::accessibleInterface(children_[i]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < children_.size(); ++i) {
            if (QAccessible::accessibleInterface(children_[i]) == child)
                return QAccessibleWidget::childCount() + static_cast<int>(i);
        }
        // Anything that is not a painted child is looked up among the native children.
        return QAccessibleWidget::indexOfChild(child);
    }

    // A window that takes clicks (the clock's picture) can be pressed.
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // Press is listed first, and only when the core window handles clicks.
        if (const Window* w = host_.coreWindow(); w && w->events.click) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (action != pressAction()) return QAccessibleWidget::doAction(action);
        // The host press passes null as its target, so it names no element.
        if (const Window* w = host_.coreWindow(); w && w->events.click) queuePress(host_, nullptr);
    }

private:
    WindowHost& host_;
    std::vector<QAccessible::Id> children_;
};

QAccessibleInterface* hostFactory(const QString&, QObject* object) {
    // Qt asks the factory about many objects. Anything that is not a WindowHost gets null and is
    // left to Qt's defaults.
    auto* host = dynamic_cast<WindowHost*>(object);
    return host ? new HostAccessible(*host) : nullptr;
}

}  // namespace

void exposeToAssistiveTechnology(WindowHost& host, const std::map<Element*, QWidget*>& controls) {
    // The static makes the factory install only once per process, however many windows are
    // exposed.
    static const bool installed = (QAccessible::installFactory(hostFactory), true);
    (void)installed;
    for (const auto& [element, control] : controls) {
        // A control whose element has no role keeps Qt's default name.
        if (element->accessibility().role != AccessibleRole::None)
            control->setAccessibleName(QString::fromStdString(element->accessibleName()));
        // Qt's line edit takes a screen reader's text through setText, which
        // reports no edit; whatever the field shows that the core does not
        // hold yet goes to the core as typing would.
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            Element* e = element;
            // The host is the connection's context, so the connection ends when the host is
            // destroyed.
            QObject::connect(edit, &QLineEdit::textChanged, &host, [&host, e](const QString& text) {
                std::string typed = text.toStdString();
                // Text equal to what the core holds is skipped, so a change the core made to the
                // field itself is not sent back as typing.
                if (!host.coreWindow() || typed == e->text()) return;
                host.runtime().dispatch([&] { e->setText(std::move(typed)); });
            });
        }
    }
}

void announceFocus(WindowHost& host, const Element& element) {
    // Nothing is sent when no assistive technology is listening or the host lacks focus.
    if (!QAccessible::isActive() || !host.hasFocus()) return;
    // If the host's interface is not a HostAccessible, the cast yields null and nothing is
    // announced.
    auto* window = dynamic_cast<HostAccessible*>(QAccessible::queryAccessibleInterface(&host));
    QAccessibleInterface* focused = window ? window->paintedChild(&element) : nullptr;
    if (!focused) return;
    QAccessibleEvent event(focused, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

}  // namespace vclock::qt
