#include "settings/first_run_message.h"

#include "settings/settings_access.h"

namespace vclock {
namespace {

// The pieces join with no added blanks: the spaces are the ones ending them.
constexpr const char* kText =
    "To find out more about how Vordane Clock function "
    "read the Readme file."
    "\r\n"
    "\r\n"
    "If "
    "you don't want to see this message "
    "again click OK otherwise click CANCEL.";
constexpr const char* kTitle = "Free Info";

}  // namespace

void FirstRunMessage::showfreeinfo() {
    SettingsStore& store = runtime_.settings();
    if (!readsetting(store, setting_names::kFirstRunMessage).empty()) {
        writesetting(store, setting_names::kFirstRunMessage, "true");
        return;
    }
    const MessageAnswer answer =
        runtime_.messageBox(owner_, kText, MessageIcon::Information, MessageButtons::OkCancel, kTitle);
    // Cancel, Escape and the box's close button all leave the message due again.
    if (answer == MessageAnswer::Ok) writesetting(store, setting_names::kFirstRunMessage, "false");
}

}  // namespace vclock
