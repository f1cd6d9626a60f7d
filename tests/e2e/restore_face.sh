#!/bin/sh
# Minimised, the clock paints nothing, yet its caption goes on with the
# second; restored, the face shows the present whole: here the plant's
# shadow of half past seven, which fell due while the window was
# minimised, and not the one it showed before.
. "$(dirname "$0")/lib.sh"

pictures=$(dirname "${VCLOCK_SCENE:?the scene picture}")
# The hour picture's place on the face (1485, 5310 twips) and size.
hour_area=125x125+99+354

# hour_differs N: pixels of the hour's place on screen that differ from
# hour picture N (the smoke puff may lie over a few).
hour_differs() {
    convert "$work/shot.png" -crop "$hour_area" +repage "$work/hour.png"
    compare -metric AE "$work/hour.png" "$pictures/hour$1.bmp" null: 2>&1 || true
}

# Half past seven shows: the picture of 7:30 fits, not that of 7:00.
half_past_shows() {
    screenshot
    now=$(hour_differs 15)
    before=$(hour_differs 14)
    [ "$now" -lt "$before" ] && [ "$now" -le 300 ]
}

viewable() { map_state "$main" | grep -q IsViewable; }

start_x
start_wm
seed_settings "11:00:00 AM"
use_faketime "2026-12-10 07:29:53"
start_ticking
caption_reads ' 7:29:[0-5][0-9] AM$' || fail "the caption reads $(xdotool getwindowname "$main") before half past"
point_at "$background_x" "$background_y"
xdotool click --repeat 2 --delay 80 1
poll 5 minimised "$main" || fail "the window was not minimised: $(xprop -id "$main" WM_STATE _NET_WM_STATE)"
caption_reads ' 7:29:[0-5][0-9] AM$' || fail "minimised only at $(xdotool getwindowname "$main")"
poll 15 caption_reads ' 7:30:0[1-9] AM$' || fail "minimised, the caption stopped at $(xdotool getwindowname "$main")"
xdotool windowactivate "$main" 2>/dev/null || true
poll 5 viewable || fail "the window was not restored"
poll 3 half_past_shows || fail "restored, the hour picture is not half past seven's:" \
    "$(hour_differs 15) pixels differ from it, $(hour_differs 14) from 7:00's"
expect_setting Alarm currentime "11:00:00 AM"
echo "PASS"
