#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "app/qt/qt_runtime.h"
#include "tests/event_rules/runtime_driver.h"

namespace vclock::testing {
namespace {

// The Qt runtime on Qt's offscreen platform. The mouse goes in where the
// platform plugin hands it to Qt (QTest's window-system events), so Qt's
// own delivery runs: the widget that took a press gets its release, and two
// presses in quick succession make a double-click. That the X server carries
// a release outside the window back to it (its implicit grab) is shown by
// the real-window scenarios.
class QtDriver final : public RuntimeDriverOf<qt::QtRuntime> {
public:
    void runFor(int ms) override {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
    void holdFor(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    void dismissMessageBox() override {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box) << "no message box shows";
        QTest::keyClick(box, Qt::Key_Escape);
    }

    void press(Window& window, Point pixel) override {
        QTest::mousePress(windowOf(window), Qt::LeftButton, {}, at(window, pixel));
    }
    void release(Window& window, Point pixel) override {
        QTest::mouseRelease(windowOf(window), Qt::LeftButton, {}, at(window, pixel));
    }
    void doubleClick(Window& window, Point pixel) override {
        QTest::mouseDClick(windowOf(window), Qt::LeftButton, {}, at(window, pixel));
    }

private:
    QWindow* windowOf(Window& window) { return runtime_.hostOf(window)->windowHandle(); }
    QPoint at(Window& window, Point pixel) { return runtime_.hostOf(window)->widgetRect({pixel.x, pixel.y, 1, 1}).topLeft(); }
};

}  // namespace

std::unique_ptr<RuntimeDriver> makeRuntimeDriver() { return std::make_unique<QtDriver>(); }

}  // namespace vclock::testing

// One application object for the whole run, headless.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
