#include <stdexcept>

#include "app/sim/sim_runtime.h"
#include "tests/event_rules/runtime_driver.h"

namespace vclock::testing {
namespace {

// The simulated runtime: its time moves only when the driver moves it.
// While a modal window or message box shows, time passes in steps of 10 ms,
// running the timers, until a handler closes it.
class SimDriver final : public RuntimeDriverOf<SimRuntime> {
public:
    SimDriver() {
        runtime_.setModalHandler([this](Window& dialog) { passTimeUntil([&] { return !dialog.loaded(); }); });
        runtime_.setMessageBoxAnswer([this](const SimRuntime::MessageBoxCall&) {
            passTimeUntil([this] { return dismissed_; });
            dismissed_ = false;
            return MessageAnswer::Cancel;
        });
    }

    void runFor(int ms) override { runtime_.advance(ms); }
    void holdFor(int ms) override { runtime_.passTime(ms); }
    void dismissMessageBox() override { dismissed_ = true; }
    void press(Window& window, Point pixel) override { runtime_.press(window, pixel); }
    void release(Window& window, Point pixel) override { runtime_.release(window, pixel); }
    void doubleClick(Window& window, Point pixel) override { runtime_.doubleClick(window, pixel); }

private:
    template <class Done>
    void passTimeUntil(Done done) {
        for (int ms = 0; !done() && !runtime_.ended(); ms += 10) {
            if (ms > 60'000) throw std::logic_error("nothing closed the modal window or message box");
            runtime_.advance(10);
        }
    }

    bool dismissed_ = false;
};

}  // namespace

std::unique_ptr<RuntimeDriver> makeRuntimeDriver() { return std::make_unique<SimDriver>(); }

}  // namespace vclock::testing
