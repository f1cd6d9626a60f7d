#include <stdexcept>

#include "app/sim/sim_runtime.h"
#include "tests/event_rules/runtime_driver.h"

namespace vclock::testing {
namespace {

// The simulated runtime: its time moves only when the driver moves it.
// While a modal window or message box shows, time passes in steps of 10 ms,
// running the timers, until a handler closes it.
class SimDriver final : public RuntimeDriver {
public:
    SimDriver() {
        sim_.setModalHandler([this](Window& dialog) { passTimeUntil([&] { return !dialog.loaded(); }); });
        sim_.setMessageBoxAnswer([this](const SimRuntime::MessageBoxCall&) {
            passTimeUntil([this] { return dismissed_; });
            dismissed_ = false;
            return kAnswerCancel;
        });
    }

    Runtime& runtime() override { return sim_; }
    void runFor(int ms) override { sim_.advance(ms); }
    void holdFor(int ms) override { sim_.passTime(ms); }
    void dismissMessageBox() override { dismissed_ = true; }
    void press(Window& window, Point pixel) override { sim_.press(window, pixel); }
    void release(Window& window, Point pixel) override { sim_.release(window, pixel); }
    void doubleClick(Window& window, Point pixel) override { sim_.doubleClick(window, pixel); }

private:
    template <class Done>
    void passTimeUntil(Done done) {
        for (int ms = 0; !done() && !sim_.ended(); ms += 10) {
            if (ms > 60'000) throw std::logic_error("nothing closed the modal window or message box");
            sim_.advance(10);
        }
    }

    SimRuntime sim_;
    bool dismissed_ = false;
};

}  // namespace

std::unique_ptr<RuntimeDriver> makeRuntimeDriver() { return std::make_unique<SimDriver>(); }

}  // namespace vclock::testing
