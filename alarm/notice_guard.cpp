/*
 * Every time comes from the elapsed clock; shown() resets both marks, so the first key is judged
 * from the notice's appearance.
 */
#include "alarm/notice_guard.h"

namespace vclock {

void NoticeGuard::shown() {
    shownAt_ = quietSince_ = now();
    keyActed_ = false;
}

bool NoticeGuard::admitKey(bool autoRepeat) {
    const std::int64_t at = now();
    const bool quiet = at - quietSince_ >= kQuietMs;
    quietSince_ = at;
    // The quiet mark has already moved, so auto-repeat keeps the keyboard from counting as quiet.
    if (autoRepeat) return false;
    keyActed_ = keyActed_ || quiet;
    return keyActed_;
}

bool NoticeGuard::admitPress() { return now() - shownAt_ >= kBlindPressMs; }

void NoticeGuard::keyboardFocusGained() { quietSince_ = now(); }

}  // namespace vclock
