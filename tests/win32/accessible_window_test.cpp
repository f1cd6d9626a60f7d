/*
 * Drives a Window hosted in a real native window through Active Accessibility, the interface a
 * Windows screen reader uses, and checks what it reports. The fixture builds the core Window with
 * a text field, a picture acting as a button and a label, gives each an accessible presentation,
 * loads the window and wraps it in a WindowHost. Each test then asks AccessibleObjectFromWindow
 * for the client object of the host's handle. The helpers turn the IAccessible getters that take a
 * child id into plain strings and numbers, so a failed call reads as an empty string or -1.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <oleacc.h>

#include <string>

#include "app/win32/win_runtime.h"
#include "app/win32/win_text.h"
#include "app/win32/window_host.h"
#include "app/window/window.h"

namespace vclock::win32 {
namespace {

// Builds the VT_I4 child id the IAccessible calls take: CHILDID_SELF names the client object
// itself, and 1 upward name its children.
VARIANT childId(long id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

// Calls one of the BSTR getters through a member pointer, so one helper serves name, description
// and default action. A failed call or a null string gives an empty string; otherwise the BSTR,
// which the caller owns, is converted and then freed here.
std::string text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*), IAccessible& object, long id) {
    BSTR value = nullptr;
    if (FAILED((object.*get)(childId(id), &value)) || !value) return {};
    std::string utf8 = toUtf8(value);
    SysFreeString(value);
    return utf8;
}

// Works like text() for getters that fill a VARIANT; a failure or any answer that is not VT_I4
// gives -1, which matches none of the roles or states the tests expect.
long number(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, VARIANT*), IAccessible& object, long id) {
    VARIANT value;
    VariantInit(&value);
    if (FAILED((object.*get)(childId(id), &value)) || value.vt != VT_I4) return -1;
    return value.lVal;
}

// A window as a Windows screen reader gets it through Active Accessibility:
// asked for by its handle, as any client asks, in the program's own process.
class AccessibleWindowTest : public ::testing::Test {
protected:
    // Tab order puts the door first, as tab index 0 with a tab stop, and the field second, so
    // showing the window focuses the door. The description is a callback that counts its calls, so
    // each answer shows whether it was worked out afresh. The label is presented with an empty
    // name, so the name the tests read must come from its text.
    AccessibleWindowTest() {
        door.setBounds(150, 150, 1500, 900);
        door.setTabStop(true);
        door.setTabIndex(0);
        field.setTabIndex(1);
        door.events.click = [this] { ++doorClicks; };
        field.setBounds(300, 1200, 900, 300);
        window.setAccessibleName("Test clock");
        window.setAccessibleDescription([this] { return "asked " + std::to_string(++askings); });
        window.presentAccessibly(door, {AccessibleRole::Button, "Alarm door", "Opens the alarm time"});
        window.presentAccessibly(field, {AccessibleRole::Text, "Alarm time", ""});
        window.presentAccessibly(label, {AccessibleRole::Label, "", ""});
        label.setText("ALARM AT: 7:30:00 AM");
        window.load();
    }

    // Asks by window handle and OBJID_CLIENT, as any client would; the returned object holds a
    // reference the caller must Release, and null means the request failed.
    IAccessible* client() {
        void* object = nullptr;
        if (FAILED(AccessibleObjectFromWindow(host.hwnd(), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, &object)))
            return nullptr;
        return static_cast<IAccessible*>(object);
    }

    // Dispatches everything queued on this thread, which is where work posted by
    // accDoDefaultAction runs.
    void runPendingMessages() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }

    // Members are built in declaration order, so the window exists before its elements are added
    // and the host is built over it; the constructor body then sets the elements up and loads the
    // window.
    WinRuntime runtime{GetModuleHandleW(nullptr)};
    Window window{runtime, "frmtest", 3000, 3000};
    Element& field = window.add(ElementKind::TextField, "txtfield");
    Element& door = window.add(ElementKind::Picture, "imgdoor");
    Element& label = window.add(ElementKind::Label, "lblline");
    WindowHost host{runtime, window, nullptr};
    int doorClicks = 0;
    int askings = 0;
};

// The description callback runs on every ask, so the first gives "asked 1" and the second "asked
// 2"; the role is also read on each ask, so setting Alert changes what the already fetched object
// reports.
TEST_F(AccessibleWindowTest, TheClientAreaHasTheCoreWindowsNameRoleAndADescriptionWorkedOutWhenAsked) {
    IAccessible* object = client();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(text(&IAccessible::get_accName, *object, CHILDID_SELF), "Test clock");
    EXPECT_EQ(number(&IAccessible::get_accRole, *object, CHILDID_SELF), ROLE_SYSTEM_CLIENT);
    EXPECT_EQ(text(&IAccessible::get_accDescription, *object, CHILDID_SELF), "asked 1");
    EXPECT_EQ(text(&IAccessible::get_accDescription, *object, CHILDID_SELF), "asked 2");
    window.setAccessibleRole(WindowRole::Alert);
    EXPECT_EQ(number(&IAccessible::get_accRole, *object, CHILDID_SELF), ROLE_SYSTEM_ALERT);
    object->Release();
}

// Children are numbered from 1, with the field's own native window first, so the painted door and
// label are 2 and 3.
TEST_F(AccessibleWindowTest, PaintedElementsAreChildrenAfterTheControlsWithNamesStatesAndAPress) {
    host.show();
    IAccessible* object = client();
    ASSERT_NE(object, nullptr);
    long count = 0;
    ASSERT_EQ(object->get_accChildCount(&count), S_OK);
    ASSERT_EQ(count, 3) << "the field's own window, the door and the label";
    const long doorId = 2;
    const long labelId = 3;
    EXPECT_EQ(text(&IAccessible::get_accName, *object, doorId), "Alarm door");
    EXPECT_EQ(text(&IAccessible::get_accDescription, *object, doorId), "Opens the alarm time");
    EXPECT_EQ(number(&IAccessible::get_accRole, *object, doorId), ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(text(&IAccessible::get_accName, *object, labelId), "ALARM AT: 7:30:00 AM");
    EXPECT_EQ(number(&IAccessible::get_accRole, *object, labelId), ROLE_SYSTEM_STATICTEXT);
    EXPECT_EQ(text(&IAccessible::get_accDefaultAction, *object, doorId), "Press");

    EXPECT_EQ(window.focus(), &door) << "the first tab stop";
    ASSERT_EQ(GetFocus(), host.hwnd()) << "the door has the window's own focus";
    // The door reports both focusable and focused, while the label reports no state bits at all.
    EXPECT_EQ(number(&IAccessible::get_accState, *object, doorId), STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
    EXPECT_EQ(number(&IAccessible::get_accState, *object, labelId), 0);
    VARIANT focused;
    ASSERT_EQ(object->get_accFocus(&focused), S_OK);
    EXPECT_EQ(focused.vt, VT_I4);
    EXPECT_EQ(focused.lVal, doorId);

    // The press succeeds at once, but the click is posted, so doorClicks stays 0 until the queued
    // messages are dispatched.
    EXPECT_EQ(object->accDoDefaultAction(childId(doorId)), S_OK);
    EXPECT_EQ(doorClicks, 0) << "queued, as a click is";
    runPendingMessages();
    EXPECT_EQ(doorClicks, 1);
    EXPECT_NE(object->accDoDefaultAction(childId(labelId)), S_OK) << "a label is not pressed";
    object->Release();
}

}  // namespace
}  // namespace vclock::win32
