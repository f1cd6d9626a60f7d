#include "app/qt/clock_watch.h"

#ifdef __linux__
#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#endif

#include <QSocketNotifier>

namespace vclock::qt {
namespace {

#ifdef __linux__
// 1 January 2200: a date the timer never reaches while the program runs.
constexpr time_t kFarDate = 7'258'118'400;
#endif

}  // namespace

ClockWatch::ClockWatch(std::function<void()> changed) : changed_(std::move(changed)) {
#ifdef __linux__
    fd_ = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0) return;
    if (!arm()) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    auto* notifier = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { readable(); });
#endif
}

ClockWatch::~ClockWatch() {
#ifdef __linux__
    if (fd_ >= 0) ::close(fd_);
#endif
}

bool ClockWatch::arm() {
#ifdef __linux__
    itimerspec far{};
    far.it_value.tv_sec = kFarDate;
    return ::timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far, nullptr) == 0;
#else
    return false;
#endif
}

void ClockWatch::readable() {
#ifdef __linux__
    // A set clock makes the read fail with ECANCELED; either way the timer
    // is set again for the next change.
    std::uint64_t expirations = 0;
    [[maybe_unused]] const ssize_t got = ::read(fd_, &expirations, sizeof expirations);
    arm();
    changed_();
#endif
}

}  // namespace vclock::qt
