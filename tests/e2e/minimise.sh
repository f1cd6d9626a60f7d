#!/bin/sh
# Under a window manager a double-click on the background first commits the
# entry, then minimises the window; the clock keeps running. Restored by the
# window manager (as from the taskbar), the window is maximised again.
. "$(dirname "$0")/lib.sh"
. "$e2e_dir/driver/desktop.sh"

start_x
start_wm
seed_settings "7:30:00 AM"
start_ticking
map_state "$main" | grep -q IsViewable || fail "the main window is not viewable"
point_at "$background_x" "$background_y"
xdotool click --repeat 2 --delay 80 1
poll 5 minimised "$main" || fail "the window was not minimised: $(xprop -id "$main" _NET_WM_STATE WM_STATE)"
app_alive || fail "the program ended"
expect_setting Alarm currentime "7:30:00 AM"
xdotool windowactivate "$main" 2>/dev/null || true
poll 5 shown_maximised "$main" || fail "restored, the window is not maximised: $(xprop -id "$main" _NET_WM_STATE WM_STATE)"
sleep_until_tick
echo "PASS"
