/*
 * Tests for the first-run message run against a simulated runtime, whose key store and record of
 * shown boxes let each test check what was displayed and what was saved under "Vordane
 * Clock"/"Popup"/"okornot". When no value is stored, a call shows the box, and an OK answer stores
 * "false". A later call that finds any value shows nothing and writes "true".
 */
#include "settings/first_run_message.h"

#include <gtest/gtest.h>

#include <string>

#include "app/sim/sim_runtime.h"

namespace vclock::testing {
namespace {

// Members are built in declaration order, so the simulator and main window exist before the
// message that is constructed from them.
class FirstRunMessageTest : public ::testing::Test {
protected:
    bool flagStored() { return sim.store().contains("Vordane Clock", "Popup", "okornot"); }
    std::string flag() { return sim.store().read("Vordane Clock", "Popup", "okornot"); }
    // The installed callback returns the same button for every later box until answer is called
    // again.
    void answer(MessageAnswer button) {
        sim.setMessageBoxAnswer([button](const auto&) { return button; });
    }

    SimRuntime sim;
    Window mainWindow{sim, "frmVordaneClock", 11610, 8610};
    FirstRunMessage message{sim, mainWindow};
};

TEST_F(FirstRunMessageTest, TheMessageTextTitleIconAndButtons) {
    message.showfreeinfo();
    ASSERT_EQ(sim.messageBoxes().size(), 1u);
    const auto& box = sim.messageBoxes()[0];
    EXPECT_EQ(box.text,
              "To find out more about how Vordane Clock function read the Readme file.\r\n\r\n"
              "If you don't want to see this message again click OK otherwise click CANCEL.");
    EXPECT_EQ(box.title, "Free Info");
    EXPECT_EQ(box.icon, MessageIcon::Information);
    EXPECT_EQ(box.buttons, MessageButtons::OkCancel);
    EXPECT_EQ(box.owner, &mainWindow) << "the message belongs to the main window";
}

// First call: no flag, box shown, OK stores "false". Each of the next two calls finds a flag,
// shows no box and writes "true", so only one box is recorded.
TEST_F(FirstRunMessageTest, OkIsRememberedAndMarkedSeenAtEveryLaterCall) {
    answer(MessageAnswer::Ok);
    message.showfreeinfo();
    EXPECT_EQ(flag(), "false");
    for (int call = 0; call < 2; ++call) {
        message.showfreeinfo();
        EXPECT_EQ(flag(), "true");
    }
    EXPECT_EQ(sim.messageBoxes().size(), 1u);
}

TEST_F(FirstRunMessageTest, CancelOrEscapeStoresNothingAndTheMessageComesBack) {
    answer(MessageAnswer::Cancel);  // also what Escape and the close button give
    message.showfreeinfo();
    message.showfreeinfo();
    EXPECT_FALSE(flagStored());
    EXPECT_EQ(sim.messageBoxes().size(), 2u);
    answer(MessageAnswer::Ok);
    message.showfreeinfo();
    EXPECT_EQ(flag(), "false");
}

// Only the presence of a value counts, never its content, even a very long value or one holding
// raw non-text bytes.
TEST_F(FirstRunMessageTest, AnyStoredValueSuppressesTheMessageAndBecomesTrue) {
    const std::string values[] = {"true", "false", "no", " ", "0", std::string(10000, 'x'),
                                  std::string("\xFF\x00", 2)};
    for (const std::string& value : values) {
        SCOPED_TRACE(value.substr(0, 10));
        sim.store().write("Vordane Clock", "Popup", "okornot", value);
        message.showfreeinfo();
        EXPECT_EQ(flag(), "true");
    }
    EXPECT_TRUE(sim.messageBoxes().empty());
}

// With writes refused nothing is kept, so every call finds no flag and shows the box again.
TEST_F(FirstRunMessageTest, AnUnwritableStoreShowsTheMessageEachTimeAndNeverStops) {
    sim.store().setWritable(false);
    message.showfreeinfo();
    message.showfreeinfo();
    EXPECT_EQ(sim.messageBoxes().size(), 2u);
    EXPECT_FALSE(flagStored());
}

// The trailing space makes a different key, so the lookup misses and the answer is stored under
// the exact name.
TEST_F(FirstRunMessageTest, OnlyTheProgramsOwnAddressIsUsed) {
    sim.store().write("Vordane Clock ", "Popup", "okornot", "true");  // a near miss of the name
    message.showfreeinfo();
    EXPECT_EQ(sim.messageBoxes().size(), 1u);
    EXPECT_EQ(flag(), "false");
}

}  // namespace
}  // namespace vclock::testing
