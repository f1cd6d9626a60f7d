#!/bin/sh
# Two monitors side by side, the clock maximised on the left one, the
# pointer on the right one: the notice opens centred on the right monitor,
# where the person is. The two heads are Xephyr's, which reports them
# through XINERAMA alone, inside an X server wide enough for both.
. "$(dirname "$0")/lib.sh"
. "$e2e_dir/driver/desktop.sh"
linux_only "Wine's display is shared by every scenario and has one monitor"
needs_tool Xephyr

start_x 2048x768
Xephyr -displayfd 3 +xinerama -screen 1024x768 -screen 1024x768 -nolisten tcp -noreset \
    3>"$work/xephyr.display" >"$work/xephyr.log" 2>&1 &
helper_pids="$helper_pids $!"
poll 20 test -s "$work/xephyr.display" || fail "Xephyr did not start: $(cat "$work/xephyr.log")"
DISPLAY=:$(head -n 1 "$work/xephyr.display")
poll 10 eval 'xdpyinfo >/dev/null 2>&1' || fail "Xephyr does not answer"
start_window_manager openbox

seed_settings "7:30:00 AM"
use_faketime "2026-12-10 07:00:00"
start_ticking
geometry "$main"
[ "$x $y ${width}x$height" = "0 0 1024x768" ] || fail "the clock is not maximised on the left monitor: $x,$y ${width}x$height"
commit
point_at 1700 600
set_clock "2026-12-10 07:29:58"
poll 12 notice_window >/dev/null || fail "no notice appeared"
notice=$(notice_window)
geometry "$notice"
# 498 x 323 pixels centred on the right monitor.
[ "$x,$y" = "$((1024 + (1024 - 498) / 2)),$(((768 - 323) / 2))" ] || fail "the notice opened at $x,$y"
close_notice
echo "PASS"
