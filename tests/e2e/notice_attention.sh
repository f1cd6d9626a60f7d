#!/bin/sh
# The alarm notice reaches the person under a window manager (VCLOCK_WM:
# openbox, the default, mutter, xfwm4, kwin, or kwin-strict, KWin refusing
# programs the focus the person is not using). With the person working in
# another program on another desktop, and again with that program's window
# covering the clock, the notice comes up on the desktop shown, above that
# window, with the focus, or, where the window manager refuses it the focus,
# the clock's window flagged urgent. A key after a quiet second closes it.
#
# Under Wine the first case is skipped: an X desktop is none of Windows'
# virtual desktops, and Wine keeps an owned window on its owner's desktop.
. "$(dirname "$0")/lib.sh"
. "$e2e_dir/driver/desktop.sh"

wm=${VCLOCK_WM:-openbox}

# reaches_person: the notice shows on the desktop shown, above the typist,
# focused or with the clock flagged; says which in got.
reaches_person() {
    notice=$(notice_window) || return 1
    [ "$(map_state "$notice")" = IsViewable ] && on_shown_desktop "$notice" && above "$notice" "$typist" || return 1
    if is_active "$notice"; then
        got="on top with the focus"
    elif flagged "$main"; then
        got="on top, refused the focus, the clock's window flagged"
    elif [ "$platform" = wine ] && flagged "$notice"; then
        # Wine has the foreground within Wine and flashes nothing; the window
        # manager, which refused its request for the focus, flags the notice.
        got="on top, refused the focus, the notice flagged by the window manager"
    else
        return 1
    fi
}

# alarm_reaches_person WHEN WHAT: sets the clock just before WHEN (hh:mm:ss)
# and checks the notice that comes.
alarm_reaches_person() {
    set_clock "2026-12-10 $1"
    poll 12 notice_window >/dev/null || fail "$2: no notice appeared"
    # A loaded machine may hold a window manager's map animation for seconds.
    poll 15 reaches_person || fail "$2: the notice does not reach the person: desktop $(desktop_of "$notice") of $(shown_desktop), active $(active_window), stacking $(xprop -root _NET_CLIENT_LIST_STACKING); X focus $(xdotool getwindowfocus), notice $notice; the clock $(xprop -id "$main" WM_HINTS _NET_WM_STATE)"
    echo "$wm, $2: $got"
    # A notice refused the focus gets the keyboard as a click would give it.
    is_active "$notice" || xdotool windowactivate "$notice" 2>/dev/null || true
    close_notice
    poll 5 eval '! flagged "$main"' || fail "$2: the clock is still flagged: $(xprop -id "$main" WM_HINTS _NET_WM_STATE)"
}

start_x
start_window_manager "$wm"
seed_settings "7:30:00 AM"
use_faketime "2026-12-10 07:00:00"
start_ticking
commit

# The person works in another program on another desktop.
covering_alarm=07:29:58
if [ "$platform" = linux ]; then
    show_desktop 1
    start_typist
    alarm_reaches_person 07:29:58 "on another desktop"
    rearm "7:31:00 AM"
    covering_alarm=07:30:58
else
    echo "skipped under Wine: on another desktop: Wine keeps the notice on its owner's X desktop"
    start_typist
fi

# The other program's window covers the clock, on the desktop shown.
xdotool windowactivate "$typist" 2>/dev/null || true
poll 5 is_active "$typist" || fail "xterm did not take the focus back"
above "$typist" "$main" || fail "xterm does not cover the clock"
alarm_reaches_person "$covering_alarm" "over another program's window"
app_alive || fail "the program ended with the notice"
echo "PASS"
