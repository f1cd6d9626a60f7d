#!/bin/sh
# The person types steadily into another program that covers the clock, and
# goes on typing across the alarm's second: the notice comes up in front
# with the focus, and the rest of the typing never closes it. A second after
# the typing stops the notice is still on screen; after that quiet second,
# one key closes it.
. "$(dirname "$0")/lib.sh"
. "$e2e_dir/driver/desktop.sh"

start_x
start_window_manager openbox
seed_settings "7:30:00 AM"
use_faketime "2026-12-10 07:00:00"
start_ticking
commit
start_typist

# About 11 keys a second for six seconds, from two seconds before the alarm.
set_clock "2026-12-10 07:29:58"
xdotool type --delay 90 "the quick brown fox jumps over the lazy dog and keeps on running" &
typing=$!
helper_pids="$helper_pids $typing"
poll 12 notice_window >/dev/null || fail "no notice appeared, or the typing closed it at once"
notice=$(notice_window)
app_alive || fail "the program ended with the notice"
kill -0 "$typing" 2>/dev/null || fail "the typing stopped before the notice came; no key could reach it"
poll 3 is_active "$notice" || fail "the notice did not take the focus, so the typing never reached it"
wait "$typing" || fail "xdotool could not type"

quiet_second
notice_window >/dev/null || fail "the typing closed the notice"
xdotool key --clearmodifiers a
poll 5 notice_gone || fail "a key after a quiet second did not close the notice"
sleep_until_tick
echo "PASS"
