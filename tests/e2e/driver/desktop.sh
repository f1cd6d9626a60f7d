# The window managers a scenario may run under, each on the test's own X
# server: openbox, GNOME's mutter, Xfce's xfwm4 and KDE's KWin, every one
# with several desktops. Their settings, caches and session bus stay in the
# test's scratch folder. Sourced by the scenarios that use them.

# needs_tool COMMAND: a scenario that cannot run without COMMAND skips,
# except under CI, where a missing tool is a failure.
needs_tool() {
    command -v "$1" >/dev/null && return 0
    [ -z "${CI:-}" ] || fail "$1 is not installed"
    skip "$1 is not installed"
}

# start_window_manager NAME: starts it (openbox, mutter, xfwm4 or kwin) and
# waits until it manages the screen. The desktop environments' window
# managers get a session bus of their own.
start_window_manager() {
    case $1 in
        openbox) set -- openbox ;;
        mutter) set -- mutter --x11 --replace ;;
        xfwm4) set -- xfwm4 --replace --compositor=off ;;
        kwin | kwin-strict)
            # kwin-strict: focus-stealing prevention at its highest level, so
            # that a program the person is not using never gets the focus.
            printf '[Desktops]\nNumber=4\n\n[Compositing]\nEnabled=false\n\n[Windows]\nFocusStealingPreventionLevel=%s\n' \
                "$([ "$1" = kwin-strict ] && echo 4 || echo 1)" >"$XDG_CONFIG_HOME/kwinrc"
            set -- kwin_x11 --replace
            ;;
        *) fail "no window manager called '$1'" ;;
    esac
    needs_tool "$1"
    bus=
    if [ "$1" != openbox ]; then
        needs_tool dbus-daemon
        dbus-daemon --session --nofork --print-address=3 3>"$work/bus.address" 2>/dev/null &
        helper_pids="$helper_pids $!"
        poll 10 test -s "$work/bus.address" || fail "no session bus started"
        bus=$(head -n 1 "$work/bus.address")
    fi
    mkdir -p "$work/home"
    # No accessibility bus: nothing here reads it.
    env ${bus:+DBUS_SESSION_BUS_ADDRESS=$bus} NO_AT_BRIDGE=1 KWIN_COMPOSE=N HOME="$work/home" \
        XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data" "$@" >"$work/wm.log" 2>&1 &
    wm_pid=$!
    poll 30 wm_running || fail "the window manager did not start: $(tail -n 5 "$work/wm.log")"
    poll 10 desktops_at_least 2 || fail "the window manager keeps a single desktop"
}

# show_desktop N: the window manager shows desktop N (0 the first).
show_desktop() { poll 5 desktop_shown "$1" || fail "the window manager did not show desktop $1"; }

desktop_shown() {
    [ "$(shown_desktop)" = "$1" ] && return 0
    xdotool set_desktop "$1" 2>/dev/null || true
    return 1
}

desktops_at_least() {
    [ "$(xprop -root _NET_NUMBER_OF_DESKTOPS 2>/dev/null | sed -n 's/.* = //p')" -ge "$1" ] 2>/dev/null
}

# start_typist: another program that takes typed keys (xterm) covers most
# of the screen and has the focus; its window in typist.
start_typist() {
    needs_tool xterm
    xterm -geometry 150x45+0+0 -e sh -c 'cat >/dev/null' >"$work/xterm.log" 2>&1 &
    typist_pid=$!
    helper_pids="$helper_pids $typist_pid"
    poll 10 typist_shown >/dev/null || fail "xterm did not show: $(cat "$work/xterm.log")"
    typist=$(typist_shown)
    xdotool windowactivate "$typist" 2>/dev/null || true
    poll 5 is_active "$typist" || fail "xterm did not take the focus"
}

typist_shown() { xdotool search --onlyvisible --pid "$typist_pid" 2>/dev/null | head -n 1 | grep .; }

# The window the window manager has given the focus, as a decimal id.
active_window() { printf '%d' "$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-fA-F]*\).*/\1/p')" 2>/dev/null; }

is_active() { [ "$(active_window)" = "$1" ]; }

# The desktop a window is on (4294967295: every desktop), and the one shown.
desktop_of() { xprop -id "$1" _NET_WM_DESKTOP | sed -n 's/.* = //p'; }
shown_desktop() { xprop -root _NET_CURRENT_DESKTOP | sed -n 's/.* = //p'; }

on_shown_desktop() {
    d=$(desktop_of "$1")
    [ "$d" = "$(shown_desktop)" ] || [ "$d" = 4294967295 ]
}

# above A B: window A lies above window B in the window manager's stacking.
above() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, /\n/g' | while read -r w; do printf '%d\n' "$w"; done |
        awk -v a="$1" -v b="$2" '$0 == a { ia = NR } $0 == b { ib = NR } END { exit !(ia > ib && ib > 0) }'
}

# flagged WID: the window is marked urgent (ICCCM) or as demanding attention (EWMH).
flagged() {
    xprop -id "$1" WM_HINTS _NET_WM_STATE | grep -q -e 'urgency hint bit is set' -e '_NET_WM_STATE_DEMANDS_ATTENTION'
}

# shown_maximised WID: shown, not minimised, covering the screen; the Linux
# program holds the window manager's maximised state as well. (Under Wine
# the program places a maximised window over its monitor itself.)
shown_maximised() {
    ! minimised "$1" && [ "$(map_state "$1")" = IsViewable ] || return 1
    geometry "$1"
    [ "$x $y ${width}x$height" = "0 0 $(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9x]*\) pixels.*/\1/p')" ] || return 1
    [ "$platform" != linux ] ||
        xprop -id "$1" _NET_WM_STATE | grep _NET_WM_STATE_MAXIMIZED_VERT | grep -q _NET_WM_STATE_MAXIMIZED_HORZ
}

# rearm ALARM: the person comes back to the clock in front of them and arms
# ALARM, as the field shows it ("7:31:00 AM").
rearm() {
    xdotool windowactivate "$main" 2>/dev/null || true
    poll 5 is_active "$main" || fail "the clock did not come to the front"
    open_door
    type_alarm "$1"
    commit
    wait_setting Alarm currentime "$1"
}
