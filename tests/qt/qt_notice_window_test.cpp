#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleOption>
#include <QTimer>

#include "alarm/notice_form.h"
#include "app/qt/qt_painter.h"
#include "app/qt/qt_runtime.h"
#include "assets/artwork.h"

namespace vclock::qt {
namespace {

// The notice shown modally over an owner window, inspected from inside its
// own event loop the way a user meets it.
class QtNoticeWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner.load();
        runtime.showWindow(owner);
    }

    // Runs `inspect` once the notice has shown for `afterMs`; returns after
    // the notice closed.
    void showNotice(std::function<void(WindowHost&)> inspect, int afterMs = 50) {
        bool inspected = false;
        QTimer::singleShot(afterMs, [&] {
            WindowHost* host = runtime.hostOf(notice.window());
            ASSERT_NE(host, nullptr);
            inspected = true;
            inspect(*host);
        });
        // A closing deadline, so a notice that ignores its keys fails rather than hangs.
        QTimer::singleShot(afterMs + 3000, [&] {
            if (notice.window().loaded()) notice.window().unload();
        });
        showModal(notice.window(), owner);
        EXPECT_TRUE(inspected);
    }

    static QPushButton* buttonNamed(WindowHost& host, const char* text) {
        for (QPushButton* b : host.findChildren<QPushButton*>()) {
            if (b->text() == QLatin1String(text)) return b;
        }
        return nullptr;
    }

    // The notice takes keys once the keyboard has been quiet for this long
    // with the notice on screen (NoticeGuard).
    static constexpr int kQuiet = static_cast<int>(NoticeGuard::kQuietMs) + 50;

    QtRuntime runtime;
    Window owner{runtime, "owner", 6000, 6000};
    NoticeForm notice{runtime, embeddedArtwork()};
};

TEST_F(QtNoticeWindowTest, ButtonsSitWhereTheLayoutPutsThemAndCloseHasTheFocus) {
    showNotice([&](WindowHost& host) {
        EXPECT_TRUE(host.isModal());
        // A dialog frame of three pixels on every side, drawn by the window
        // itself, as no window manager frames it.
        EXPECT_EQ(host.size(), QSize(twipsToPixels(notice.window().clientWidth()) + 6,
                                     twipsToPixels(notice.window().clientHeight()) + 6));
        EXPECT_TRUE(host.windowFlags() & Qt::FramelessWindowHint);
        for (const char* name : {"cmdok", "cmdmailme", "cmdmywebsite"}) {
            Element& element = notice.window().element(name);
            QPushButton* button = buttonNamed(host, element.text().c_str());
            ASSERT_NE(button, nullptr) << name;
            const Rect r = element.visibleRect();
            EXPECT_EQ(button->geometry(), QRect(r.left + 3, r.top + 3, r.width, r.height)) << name;
        }
        EXPECT_EQ(host.focusWidget(), buttonNamed(host, "Close"));
        // The style draws the focus frame on Close from the start, as the
        // window says a dialog does, before any key.
        QStyleOption option;
        option.initFrom(buttonNamed(host, "Close"));
        EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange);
        notice.window().unload();
    });
    EXPECT_FALSE(notice.window().loaded());
}

TEST_F(QtNoticeWindowTest, TabAndShiftTabMoveTheFocusAmongTheButtonsAndKeepItOpen) {
    showNotice([&](WindowHost& host) {
        const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            QKeyEvent event(QEvent::KeyPress, key, modifiers, key == Qt::Key_Tab ? QStringLiteral("\t") : QString());
            QCoreApplication::sendEvent(host.focusWidget(), &event);
        };
        press(Qt::Key_Tab, Qt::NoModifier);
        EXPECT_EQ(host.focusWidget(), buttonNamed(host, "Mail me"));
        press(Qt::Key_Tab, Qt::NoModifier);
        EXPECT_EQ(host.focusWidget(), buttonNamed(host, "Visit my website"));
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(host.focusWidget(), buttonNamed(host, "Close"));
        EXPECT_TRUE(notice.window().loaded()) << "Tab is no character key";
        notice.window().unload();
    }, kQuiet);
}

TEST(QtFontsTest, TheLayoutsWindowsFontsResolveToArialMetricLiberationSans) {
    for (const char* family : {"Arial", "MS Sans Serif"}) {
        for (bool bold : {false, true}) {
            const QFontInfo shown(qtFont({family, 8.25, bold}));
            EXPECT_EQ(shown.family(), QStringLiteral("Liberation Sans")) << family << " bold " << bold;
            EXPECT_EQ(shown.bold(), bold) << family;
        }
    }
}

TEST_F(QtNoticeWindowTest, AnyCharacterKeyClosesItEvenWhenAButtonHasTheFocus) {
    for (const QString key : {QStringLiteral("x"), QStringLiteral("\r"), QStringLiteral(" ")}) {
        showNotice([&](WindowHost& host) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
            QCoreApplication::sendEvent(buttonNamed(host, "Close"), &press);
            EXPECT_FALSE(notice.window().loaded()) << key.toStdString();
        }, kQuiet);
    }
}

TEST_F(QtNoticeWindowTest, InputTooSoonOrFromAHeldKeyReachesNeitherTheNoticeNorItsButtons) {
    const auto send = [](QWidget* to, QEvent&& event) { QCoreApplication::sendEvent(to, &event); };
    showNotice([&](WindowHost& host) {
        // Just shown: Space on the focused "Close" and a click on it would close it.
        QPushButton* close = buttonNamed(host, "Close");
        ASSERT_EQ(host.focusWidget(), close);
        send(close, QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
        send(close, QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
        EXPECT_TRUE(notice.window().loaded()) << "Space in the first second";
        const QPointF centre = QRectF(close->rect()).center();
        send(close, QMouseEvent(QEvent::MouseButtonPress, centre, close->mapToGlobal(centre), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier));
        send(close, QMouseEvent(QEvent::MouseButtonRelease, centre, close->mapToGlobal(centre), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier));
        EXPECT_TRUE(notice.window().loaded()) << "a click in the first half second";
        QTimer::singleShot(kQuiet, [&, close] {
            send(close, QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"), true));
            EXPECT_TRUE(notice.window().loaded()) << "an auto-repeated key after a quiet second";
            notice.window().unload();
        });
    });
}

// A message box belongs to the window it is asked for, not to the one shown
// last, so that it stays in front of that window.
TEST_F(QtNoticeWindowTest, AMessageBoxBelongsToTheWindowItIsAskedFor) {
    Window later{runtime, "later", 3000, 3000};
    later.load();
    runtime.showWindow(later);
    QWidget* parent = nullptr;
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        parent = box->parentWidget();
        box->reject();
    });
    EXPECT_EQ(runtime.messageBox(owner, "A question.", MessageIcon::Information, MessageButtons::OkCancel, "Title"),
              MessageAnswer::Cancel);
    EXPECT_EQ(parent, runtime.hostOf(owner));
}

}  // namespace
}  // namespace vclock::qt
