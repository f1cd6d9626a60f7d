/*
 * Builds the notice window once from its layout table and the artwork, then routes its load, key
 * and button events to the handlers below. Each load restarts the guard and refills the alarm
 * line, version and title, so one notice can be shown again and again. A key that arrives or a
 * click on the Close button unloads the window.
 */
#include "alarm/notice_form.h"

#include "app/text/date_text.h"
#include "app/version.h"
#include "assets/notice_window_layout.h"

namespace vclock {
namespace {

namespace layout = notice_layout;

void buildWindow(Window& window, const Artwork& artwork) {
    window.setCaption("");
    window.setBorderStyle(BorderStyle::FixedDialog);
    window.setShowInTaskbar(false);
    window.setDemandsAttention(true);
    window.setOpensAtPointer(true);
    window.setKeyPreview(true);
    window.setBackColor(layout::kBackColor);
    addElements(window, layout::elements(), artwork);
    addAccessibility(window, layout::kAccessibleName, layout::kAccessibleElements);
    window.setAccessibleRole(WindowRole::Alert);
    const Element& alarmLine = window.element(layout::kDescribedBy);
    // The element is captured by reference and its text is read at each request, so the
    // description follows whatever the latest load wrote.
    window.setAccessibleDescription([&alarmLine] { return alarmLine.text(); });
    // With no emblem, or no image from best, the element keeps the picture the layout gave it.
    const Icon::Image* emblem = artwork.emblem ? artwork.emblem->best(layout::kEmblemSize) : nullptr;
    if (emblem) window.element(layout::kEmblemElement).setPicture(emblem->picture);
}

}  // namespace

NoticeForm::NoticeForm(Runtime& runtime, const Artwork& artwork)
    : runtime_(runtime),
      window_(runtime, layout::kWindowName, layout::kClientWidth, layout::kClientHeight),
      guard_(runtime) {
    buildWindow(window_, artwork);
    window_.setInputGuard(&guard_);
    window_.events.load = [this] { Form_Load(); };
    window_.events.keyPress = [this](char32_t key) { Form_KeyPress(key); };
    window_.element("cmdok").events.click = [this] { cmdok_Click(); };
    window_.element("cmdmailme").events.click = [this] { cmdmailme_Click(); };
    window_.element("cmdmywebsite").events.click = [this] { cmdmywebsite_Click(); };
}

void NoticeForm::Form_Load() {
    // Both guard delays count from this showing, since the alarm check builds the notice once and
    // shows the same one each time.
    guard_.shown();
    // This is the clock's time at load, not the armed value.
    window_.element("lblalarmtime").setText(kAlarmPrefix + dateToText(runtime_.currentTime(), runtime_.regionalForms()));
    window_.element("lblVersion").setText("Version " + numberToText(version::kMajor) + "." +
                                          numberToText(version::kMinor) + "." + numberToText(version::kRevision));
    window_.element("lblProductName").setText(kTitle);
}

// The key itself is not looked at.
void NoticeForm::Form_KeyPress(char32_t /*key*/) { window_.unload(); }

void NoticeForm::cmdok_Click() { window_.unload(); }

// The shell's answer is not examined: a missing mail program or browser
// leaves the notice as it was.
void NoticeForm::cmdmailme_Click() { runtime_.shellOpen(window_, kMailAddress); }

void NoticeForm::cmdmywebsite_Click() { runtime_.shellOpen(window_, kWebAddress); }

}  // namespace vclock
