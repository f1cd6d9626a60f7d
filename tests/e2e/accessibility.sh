#!/bin/sh
# A screen reader's way through the clock, by AT-SPI alone: the window is
# named "Vordane Clock" and described by the time; "Alarm door" says what it
# does and takes the focus; pressing it, filling "Alarm time" and pressing
# the window sets and stores the alarm; the notice announces itself as a
# modal alert described by its alarm line, presents every text it shows,
# has the focus on "Close" and closes on it; pressing "Exit" ends the
# program.
. "$(dirname "$0")/lib.sh"
linux_only "AT-SPI is the Linux desktop's accessibility bus; the Windows program speaks to Windows screen readers"

# Debian's Python, which python3-pyatspi serves, whatever else is on the path.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
command -v dbus-daemon >/dev/null || skip "dbus is not installed"

# A session bus of our own; the accessibility bus starts on it on demand.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
helper_pids=$!
poll 10 test -s "$work/bus" || fail "no session bus"
DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus")
# Qt serves AT-SPI once a screen reader says it runs; this test is one.
export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

driver() { timeout 60 "$python" "$e2e_dir/accessible.py" "$@"; }

start_x
seed_settings "12:00:00 PM"
use_faketime "2026-12-10 07:00:00"
start_ticking

described=$(driver describe) || fail "the clock window cannot be read"
case $described in
    "Vordane Clock|7:00:"[0-9][0-9]" AM") ;;
    *) fail "the window reads '$described', not its name and the time" ;;
esac

# The time is there when asked; the clock sends nothing while it ticks.
heard=$(driver quiet 2.5) || fail "the clock's events cannot be heard"
[ "$heard" = 0 ] || fail "a ticking clock sent a screen reader events: $heard"

door=$(driver door) || fail "the door cannot be read"
[ "$door" = "Alarm door|Opens the alarm time|focusable" ] || fail "the door reads '$door'"

driver set-alarm "7:30:00 AM" || fail "the alarm could not be set through its controls"
wait_setting Alarm currentime "7:30:00 AM"

# Armed, so it rings once the clock reaches 7:30:00; the screen reader
# listens from before.
driver notice >"$work/notice" &
listener=$!
poll 20 grep -q ready "$work/notice" || fail "the screen reader could not listen"
set_clock "2026-12-10 07:29:57"
wait "$listener" || fail "the notice could not be read and closed: $(cat "$work/notice")"
read_out=$(sed 1d "$work/notice")
expected="object:state-changed:showing=ALARM AT: 7:30:00 AM window:activate=ALARM AT: 7:30:00 AM
Vordane Clock|ALARM AT: 7:30:00 AM|modal
ALARM AT: 7:30:00 AM|Vordane Clock|Version 1.0.29|by A. Vordane|Copyright (c) 2026 Vordane Works|\
Vordane Works, Freeware|Warning: this program is protected by copyright law. Copying or passing on this program or \
any part of it without the author's permission is not allowed and may be prosecuted. Its pictures are the author's own work."
[ "$read_out" = "$expected" ] || fail "the notice announced and read
$read_out
and not
$expected"
poll 5 notice_gone || fail "\"Close\" did not close the notice"

driver exit || fail "\"Exit\" could not be pressed"
wait_exit
[ "$status" = 0 ] || fail "exit status $status"
expect_setting Alarm currentime "7:30:00 AM"
echo "PASS"
