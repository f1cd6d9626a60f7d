#include <QApplication>

#include "app/main_form.h"
#include "app/qt/fonts/metric_fonts.h"
#include "app/qt/one_clock.h"
#include "app/qt/outside_endings.h"
#include "app/qt/qt_runtime.h"
#include "assets/artwork.h"

int main(int argc, char** argv) {
    // Without the replacements the text only looks wider; the clock runs on.
    vclock::qt::useMetricCompatibleFonts();
    // Two of Qt's choices the clock makes for itself, unless the person has:
    // - Every tick repaints a few small places. Drawn through memory shared
    //   with the X server, each paint would wait for the server to be done
    //   reading the last one (a round trip, and a wake-up of Qt's X reader,
    //   every tick); sent over the connection, they need no answer.
    // - Qt's own event loop instead of GLib's: the clock has no GLib sources
    //   (no GTK dialogs), and GLib's wakes it about twice more a second
    //   while it is minimised.
    QByteArrayList chosen;
    for (const char* name : {"QT_XCB_NO_MITSHM", "QT_NO_GLIB"}) {
        if (qEnvironmentVariableIsSet(name)) continue;
        qputenv(name, "1");
        chosen << name;
    }
    QApplication app(argc, argv);
    // Qt has read them now; the programs the clock starts (mail, the web
    // browser) make their own choices.
    for (const QByteArray& name : chosen) qunsetenv(name.constData());
    QApplication::setApplicationName(QStringLiteral("Vordane Clock"));
    vclock::qt::OneClock oneClock;
    if (oneClock.handedOver()) return 0;
    vclock::qt::QtRuntime runtime;
    vclock::MainForm form(runtime, vclock::embeddedArtwork());
    vclock::qt::OutsideEndings endings(runtime, form.window());
    oneClock.listen([&] { runtime.dispatch([&] { form.window().secondStart(); }); });
    form.start();
    if (runtime.ended()) return 0;
    endings.storeAtExit();
    return QApplication::exec();
}
