#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alarm/notice_form.h"
#include "app/sim/sim_runtime.h"

namespace vclock::testing {
namespace {

// Input reaching the notice, timed from the moment it appeared.
struct Input {
    enum How { Key, Repeat, ClickClose, Focus };
    int atMs;
    How how = Key;
    char32_t key = U' ';
};

// Keys every 90 ms (steady typing, 11 a second) from `from` until `until`.
std::vector<Input> typingFrom(int from, int until) {
    std::vector<Input> keys;
    for (int at = from; at < until; at += 90) keys.push_back({at});
    return keys;
}

// Typing for `ms`: a stream that began before the notice, whose first key
// reaches it 40 ms after it appeared.
std::vector<Input> typing(int ms) { return typingFrom(40, ms); }

std::vector<Input> operator+(std::vector<Input> a, const std::vector<Input>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(NoticeGuardTest, OnlyADeliberateKeyOrALateClickClosesTheNotice) {
    struct Row {
        const char* what;
        std::vector<Input> inputs;
        bool openAfter;
    };
    const int streamEnd = typing(5000).back().atMs;
    const std::vector<Row> rows = {
        {"control: nothing pressed", {}, true},
        {"a key 1.5 s after it appeared, none before", {{1500}}, false},
        {"a key 0.3 s after it appeared", {{300}}, true},
        {"a key at 999 ms", {{999}}, true},
        {"a key at 1000 ms", {{1000}}, false},
        // The quiet second counts from the last key, not from the notice's appearance.
        {"a key at 0.3 s, another 0.9 s later", {{300}, {1200}}, true},
        {"typing every 90 ms for five seconds from before it appeared", typing(5000), true},
        {"the same typing, then a key after a second of quiet", typing(5000) + std::vector<Input>{{streamEnd + 1000}},
         false},
        {"typing, then a key after 0.9 s of quiet", typing(5000) + std::vector<Input>{{streamEnd + 900}}, true},
        {"an auto-repeated key 1.5 s after it appeared", {{1500, Input::Repeat}}, true},
        // After a key that acted, the guard stands aside: a keyboard user's pace.
        {"Tab after a quiet second, then a key at once", {{1500, Input::Key, U'\t'}, {1600}}, false},
        {"Tab after a quiet second, then a held key's repeats",
         {{1500, Input::Key, U'\t'}, {1600, Input::Repeat}, {1633, Input::Repeat}}, true},
        // Refused the focus at first, the notice gets the keyboard while the typing goes on.
        {"given the keyboard at 1.5 s, typing on", std::vector<Input>{{1500, Input::Focus}} + typingFrom(1540, 5000),
         true},
        {"given the keyboard at 1.5 s, a key a second later", {{1500, Input::Focus}, {2500}}, false},
        {"a click on Close at 0.3 s", {{300, Input::ClickClose}}, true},
        {"a click on Close at 0.499 s", {{499, Input::ClickClose}}, true},
        {"a click on Close at 0.6 s", {{600, Input::ClickClose}}, false},
    };

    SimRuntime sim;
    NoticeForm notice{sim, embeddedArtwork()};
    Window& window = notice.window();
    const Rect close = window.element("cmdok").visibleRect();
    for (const Row& row : rows) {
        window.load();
        // Space on a focused button would press it, were it to get past the notice.
        window.setFocus(&window.element("cmdmailme"));
        int now = 0;
        for (const Input& input : row.inputs) {
            sim.advance(input.atMs - now);
            now = input.atMs;
            switch (input.how) {
                case Input::Key: sim.keyPress(window, input.key); break;
                case Input::Repeat: sim.keyRepeat(window, input.key); break;
                case Input::ClickClose: sim.click(window, {close.left + 5, close.top + 5}); break;
                case Input::Focus: sim.giveKeyboardFocus(window); break;
            }
        }
        EXPECT_EQ(window.loaded(), row.openAfter) << row.what;
        EXPECT_TRUE(sim.openedAddresses().empty()) << row.what << ": a key reached the focused button";
        window.unload();
        sim.advance(5000);  // between notices
    }
}

}  // namespace
}  // namespace vclock::testing
