#!/bin/sh
# The person types steadily, about 11 keys a second, across the alarm's
# second and stops a few seconds later: a second after the typing stops the
# notice is still on screen, and after that quiet second one key closes it.
# First into another program (xterm) that covers the clock and has the
# focus: the notice comes up in front of it with the focus. Then into the
# clock's own alarm field, whose program the notice takes the focus from.
#
# Under Wine the notice comes up above the xterm without the X focus (Wine
# grants it the foreground within Wine, and openbox refuses the X focus to
# a program the person is not using): the typing stays with the xterm, and
# the person gives the notice the focus afterwards. Typing into the clock's
# own field shows the keys that reach the notice.
. "$(dirname "$0")/lib.sh"
. "$e2e_dir/driver/desktop.sh"

text="the quick brown fox jumps over the lazy dog, and keeps on running into the night"

# type_across ALARM WHAT: types from two seconds before ALARM (hh:mm:ss)
# into the window that has the focus, for about seven seconds, and checks
# the notice that comes while the typing goes on.
type_across() {
    set_clock "2026-12-10 $1"
    xdotool type --delay 90 "$text" &
    typing=$!
    helper_pids="$helper_pids $typing"
    poll 12 notice_window >/dev/null || fail "$2: no notice appeared, or the typing closed it at once"
    notice=$(notice_window)
    kill -0 "$typing" 2>/dev/null || fail "$2: the typing stopped before the notice came"
    focused=yes
    poll 1 is_active "$notice" || focused=
    [ -n "$focused" ] || [ "$platform" = wine ] || fail "$2: the notice did not take the focus, so the typing never reached it"
    wait "$typing" || fail "$2: xdotool could not type"
    quiet_second
    notice_window >/dev/null || fail "$2: the typing closed the notice"
    echo "$2: the notice ${focused:+took the focus and }stayed through the typing"
    [ -n "$focused" ] || xdotool windowactivate "$notice" 2>/dev/null || true
    poll 3 is_active "$notice" || fail "$2: the notice did not take the focus when given it"
    xdotool key --clearmodifiers a
    poll 5 notice_gone || fail "$2: a key after a quiet second did not close the notice"
}

start_x
start_window_manager openbox
seed_settings "7:30:00 AM"
use_faketime "2026-12-10 07:00:00"
start_ticking
commit
start_typist
type_across 07:29:58 "typing into another program"

sleep_until_tick
rearm "7:31:00 AM"
open_door
click_at "$field_x" "$field_y"
type_across 07:30:58 "typing into the clock's field"
app_alive || fail "the program ended with the notice"
echo "PASS"
