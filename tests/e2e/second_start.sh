#!/bin/sh
# One clock per user session. A second start while the clock runs ends with
# status 0 and no window of its own, and the running clock comes to the
# front, maximised again if it was minimised, with the typed and uncommitted
# alarm time still in its field. A clock that does not answer within 2 s is
# taken for gone: the start says so and becomes the clock. A crashed clock's
# leftovers do not stop the next start, and another user has a clock of
# their own.
. "$(dirname "$0")/lib.sh"
. "$e2e_dir/driver/desktop.sh"

start_x
start_window_manager openbox
seed_settings "7:30:00 AM"
start_ticking
open_door
type_alarm "9:09"
xdotool windowminimize "$main"
poll 5 minimised "$main" || fail "the window was not minimised"

# start_again NAME: another start of the program, its pid in again.
start_again() {
    launch "$program" "$1"
    again=$!
}

clocks() { xdotool search --onlyvisible --name '^V-Clock ' 2>/dev/null | wc -l; }

start_again second
poll 5 eval '! kill -0 "$again" 2>/dev/null' || fail "the second start did not end"
wait "$again" || fail "the second start ended with status $?"
[ ! -s "$work/second.err" ] || fail "the second start wrote: $(cat "$work/second.err")"
poll 5 shown_maximised "$main" || fail "the clock did not come back maximised: $(xprop -id "$main" _NET_WM_STATE WM_STATE)"
poll 5 is_active "$main" || fail "the clock did not come to the front"
[ "$(clocks)" = 1 ] || fail "$(clocks) clocks show"
# The typed time was kept, not reloaded from the store: a commit stores it.
commit
wait_setting Alarm currentime "9:09:00 AM"

# A clock that does not answer: held, as a hung program is.
kill -STOP "$app_pid"
started=$(date +%s%N)
start_again hung
came=yes
poll 10 eval '[ "$(clocks)" = 2 ]' || came=
waited_ms=$((($(date +%s%N) - started) / 1000000))
kill -CONT "$app_pid"
stop_app
app_pid=$again
[ -n "$came" ] || fail "no second clock came up beside the held one; it wrote: $(cat "$work/hung.err")"
[ "$waited_ms" -ge 2000 ] || fail "the held clock was given up after $waited_ms ms, before its 2 s"
poll 2 grep -q 'did not answer within 2 s' "$work/hung.err" ||
    fail "the start did not say why it runs a clock of its own: $(cat "$work/hung.err")"

# A clock that crashed leaves its lock and socket behind; the next start
# takes them over and is the clock.
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null || true
poll 5 eval '[ "$(clocks)" = 0 ]' || fail "the killed clock's window stayed"
start_ticking
[ ! -s "$work/app.err" ] || fail "the start after a crash wrote: $(cat "$work/app.err")"

# Another user on the same display has a clock of their own.
if [ "$platform" != linux ]; then
    echo "skipped under Wine: another user: a Wine prefix has one user"
elif [ "$(id -u)" != 0 ]; then
    echo "skipped: another user: starting a program as another user needs root"
else
    needs_tool setpriv
    other="$work/other"
    mkdir -m 700 "$other" && chown nobody:nogroup "$other" && chmod 711 "$work"
    setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$other" XDG_RUNTIME_DIR="$other" \
        XDG_CONFIG_HOME="$other" "$program" >"$work/other.out" 2>"$work/other.err" &
    helper_pids="$helper_pids $!"
    poll 20 eval '[ "$(clocks)" = 2 ]' || fail "another user's clock did not come up: $(cat "$work/other.err")"
fi
echo "PASS"
