/*
 * Reads and writes X11 window-manager state through the xcb connection that Qt already holds. Each
 * public function first fetches that connection, and when Qt has none it returns with no effect or
 * with nothing, just like the stubs built without VCLOCK_X11. Atoms are interned afresh on every
 * call. Properties are read through cardinals, which returns an empty vector on any mismatch, so
 * callers test for emptiness instead of handling errors. Every write ends with a flush, because
 * xcb buffers requests until then.
 */
#include "app/qt/x11_desktop.h"

#ifdef VCLOCK_X11

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>
#include <xcb/xinerama.h>

namespace vclock::qt::x11 {
namespace {

// The desktop number that means all of them (EWMH _NET_WM_DESKTOP).
constexpr std::uint32_t kAllDesktops = 0xFFFFFFFF;
// The urgency flag of WM_HINTS (ICCCM 4.1.2.4).
constexpr std::uint32_t kUrgencyHint = 1u << 8;
// WM_HINTS has nine 32-bit fields.
constexpr std::uint32_t kHintsLength = 9;
// The work areas read for at most this many desktops.
constexpr std::uint32_t kMostDesktops = 64;

// xcb replies are allocated with malloc and the caller must free them, so Reply wraps each one and
// every early return releases it.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// Null before the application object exists, or when the Qt platform is not X11 and the native
// interface is absent; every caller then does nothing.
xcb_connection_t* connection() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Takes the root of the first screen listed in the connection setup.
xcb_window_t rootOf(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

// An only_if_exists of 0 creates the atom if the server lacks it; a failed request gives
// XCB_ATOM_NONE, which then matches no property.
xcb_atom_t atom(xcb_connection_t* c, std::string_view name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property, at most `most` of them.
std::vector<std::uint32_t> cardinals(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                                     std::uint32_t most) {
    // The length argument counts 32-bit units, so `most` caps the number of values read, not
    // bytes.
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, most), nullptr));
    // An absent property comes back with type None and format 0, so it also gives an empty vector.
    if (!reply || reply->format != 32 || reply->type != type) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, so 36 bytes of WM_HINTS become nine values.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

}  // namespace

// The window manager reads the property only when the window maps, so this must come before the
// first show; winId() creates the native window if it does not exist yet.
void showOnEveryDesktop(QWidget& window) {
    xcb_connection_t* c = connection();
    if (!c) return;
    // Read by the window manager when the window maps; a window manager
    // without desktops ignores it.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1, &kAllDesktops);
    xcb_flush(c);
}

void moveToCurrentDesktop(QWidget& window) {
    xcb_connection_t* c = connection();
    if (!c) return;
    const xcb_window_t root = rootOf(c);
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t wmDesktop = atom(c, "_NET_WM_DESKTOP");
    const std::vector<std::uint32_t> current = cardinals(c, root, atom(c, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL, 1);
    const std::vector<std::uint32_t> own = cardinals(c, id, wmDesktop, XCB_ATOM_CARDINAL, 1);
    // For example, a window on desktop 0 while desktop 2 shows leads to a request for 2; a window
    // on kAllDesktops is left alone so it is not pinned to one desktop.
    if (current.empty() || own.empty() || own.front() == current.front() || own.front() == kAllDesktops) return;
    // A request to the window manager (EWMH): from a normal application (1).
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = wmDesktop;
    message.data.data32[0] = current.front();
    message.data.data32[1] = 1;
    // Sent to the root with the substructure masks, where the window manager listens for such
    // requests.
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

std::optional<bool> isActive(QWidget& window) {
    xcb_connection_t* c = connection();
    if (!c) return std::nullopt;
    const std::vector<std::uint32_t> active =
        cardinals(c, rootOf(c), atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 1);
    // A missing _NET_ACTIVE_WINDOW gives nullopt rather than false, so callers can fall back to
    // Qt's own idea of which window is active.
    if (active.empty()) return std::nullopt;
    return active.front() == static_cast<xcb_window_t>(window.winId());
}

void setUrgent(QWidget& window, bool urgent) {
    xcb_connection_t* c = connection();
    if (!c) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The whole existing hints are read back so that their other fields survive the rewrite; only
    // the urgency bit of the flags word changes.
    std::vector<std::uint32_t> hints = cardinals(c, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, kHintsLength);
    hints.resize(kHintsLength, 0);  // a window without hints gets them, all other fields unset
    hints[0] = urgent ? hints[0] | kUrgencyHint : hints[0] & ~kUrgencyHint;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, kHintsLength,
                        hints.data());
    xcb_flush(c);
}

std::vector<Monitor> xineramaMonitors() {
    xcb_connection_t* c = connection();
    if (!c) return {};
    const Reply<xcb_xinerama_is_active_reply_t> active(
        xcb_xinerama_is_active_reply(c, xcb_xinerama_is_active(c), nullptr));
    if (!active || !active->state) return {};
    const Reply<xcb_xinerama_query_screens_reply_t> screens(
        xcb_xinerama_query_screens_reply(c, xcb_xinerama_query_screens(c), nullptr));
    if (!screens) return {};
    // The work area of the desktop shown (four values per desktop).
    const xcb_window_t root = rootOf(c);
    const std::vector<std::uint32_t> current = cardinals(c, root, atom(c, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL, 1);
    // Desktop 0 is assumed when the current desktop is not published.
    const std::uint32_t desktop = current.empty() ? 0 : current.front();
    const std::vector<std::uint32_t> areas =
        cardinals(c, root, atom(c, "_NET_WORKAREA"), XCB_ATOM_CARDINAL, 4 * kMostDesktops);
    // For example, desktop 3 needs at least 16 values. A shorter or missing _NET_WORKAREA, or a
    // desktop at or past kMostDesktops, leaves the work area unknown, and each monitor then keeps
    // its full area.
    const bool known = desktop < areas.size() / 4;
    const std::uint32_t* a = known ? &areas[4 * desktop] : nullptr;
    const Rect work = known ? Rect{static_cast<int>(a[0]), static_cast<int>(a[1]), static_cast<int>(a[2]),
                                   static_cast<int>(a[3])}
                            : Rect{};
    std::vector<Monitor> monitors;
    const xcb_xinerama_screen_info_t* heads = xcb_xinerama_query_screens_screen_info(screens.get());
    const int count = xcb_xinerama_query_screens_screen_info_length(screens.get());
    for (int i = 0; i < count; ++i) {
        const Rect area{heads[i].x_org, heads[i].y_org, heads[i].width, heads[i].height};
        // _NET_WORKAREA is one rectangle for the whole X screen, so each head gets its overlap
        // with that rectangle.
        monitors.push_back({area, known ? intersect(area, work) : area});
    }
    return monitors;
}

}  // namespace vclock::qt::x11

#else

namespace vclock::qt::x11 {

void showOnEveryDesktop(QWidget&) {}
void moveToCurrentDesktop(QWidget&) {}
std::optional<bool> isActive(QWidget&) { return std::nullopt; }
void setUrgent(QWidget&, bool) {}
std::vector<Monitor> xineramaMonitors() { return {}; }

}  // namespace vclock::qt::x11

#endif
