#pragma once

#include <functional>

#include <QObject>

namespace vclock::qt {

// Hears when the wall clock is set, or the machine wakes from sleep, and
// runs a handler from the event loop. On Linux a timer file set for a far
// date is cancelled by the kernel at every such change; it wakes the event
// loop at those moments only. Elsewhere it hears nothing.
class ClockWatch final : public QObject {
public:
    explicit ClockWatch(std::function<void()> changed);
    ClockWatch(const ClockWatch&) = delete;
    ClockWatch& operator=(const ClockWatch&) = delete;
    ~ClockWatch() override;

private:
    bool arm();
    void readable();

    std::function<void()> changed_;
    int fd_ = -1;
};

}  // namespace vclock::qt
