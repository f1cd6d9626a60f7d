/*
 * Alternates the exit control's mouse icon between two wing files on a timer that runs only while
 * the pointer is over that control. The turns stay counted from the load time.
 */
#include "app/pointer/butterfly_pointer.h"

#include <algorithm>
#include <memory>

#include "app/files/program_folder.h"
#include "app/pointer/pointer_image.h"
#include "assets/decode/ico_decoder.h"

namespace vclock {

ButterflyPointer::ButterflyPointer(Runtime& runtime, Element& imgexit0) : runtime_(runtime), imgexit0_(imgexit0) {}

void ButterflyPointer::start(Timer& tmbuttfly) {
    tmbuttfly_ = &tmbuttfly;
    startedMs_ = runtime_.readClock().elapsedMs;
    tmbuttfly.setDormant(true);
}

void ButterflyPointer::tmbuttfly_Timer() {
    const bool first = buttflyphase_ == 0;
    const auto bytes = runtime_.readProgramFile(first ? program_folder::kWingsFile0 : program_folder::kWingsFile1);
    if (bytes) {
        auto icon = decodeIco(*bytes);
        if (icon && icon->best(kPointerSize)) imgexit0_.setMouseIcon(std::make_shared<const Icon>(std::move(*icon)));
    }
    // Phase 1 drops to -1 so that the increment brings it back to 0, and the phase goes 0, 1, 0,
    // 1.
    if (!first) buttflyphase_ = -1;
    ++buttflyphase_;
}

void ButterflyPointer::pointerEntered() {
    if (!tmbuttfly_) return;
    const std::int64_t interval = tmbuttfly_->interval();
    const std::int64_t since = std::max<std::int64_t>(0, runtime_.readClock().elapsedMs - startedMs_);
    const std::int64_t turns = since / interval;
    if (turns > 0) {
        // The phase that turn found: turn 1 reads the first file, turn 2 the other.
        buttflyphase_ = static_cast<std::int16_t>((turns - 1) % 2);
        tmbuttfly_->fire();
    }
    // Wakes at the next turn boundary. With a 500 ms interval and 1300 ms since the load, turns is
    // 2, the phase becomes 1, and the timer wakes in 200 ms.
    tmbuttfly_->wakeIn(static_cast<int>(interval - since % interval));
}

void ButterflyPointer::pointerLeft() {
    if (tmbuttfly_) tmbuttfly_->setDormant(true);
}

}  // namespace vclock
