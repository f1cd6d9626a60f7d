#!/bin/sh
# A click on the door opens it onto the blue entry field; 7:30 typed and a
# click on the background store "7:30:00 AM" and close the door again.
. "$(dirname "$0")/lib.sh"

start_x
seed_settings "12:00:00 PM"
start_ticking
field_is_hidden || fail "the entry field shows before the door opens"

open_door
# The open door's oval is blue well beyond the field.
oval=$(blue_pixels 118 104 513 441)
[ "$oval" -ge 4000 ] || fail "the open door shows only $oval blue pixels"

# text_width: how wide the field's dark text is in the last screenshot (a
# caret at its end may add a pixel or two).
text_width() {
    convert "$work/shot.png" -crop 81x21+534+484 +repage -depth 8 txt:- | awk -F'[ ,:()]+' '
        NR > 1 && $3 < 64 && $4 < 64 && $5 < 64 { if (min == "" || $1 < min) min = $1; if ($1 > max) max = $1 }
        END { print (min == "" ? 0 : max - min + 1) }'
}

type_alarm "7:30"
commit
wait_setting Alarm currentime "7:30:00 AM"
poll 5 field_is_hidden || fail "the door did not close after the commit"
screenshot
[ "$(blue_pixels 118 104 513 441)" -eq 0 ] || fail "the closed door still shows blue"

# Opening again reloads the field with the stored, normalised time: it
# reads far wider than "7:30" typed, and as "7:30:00 AM" typed in full
# does. The keys are drawn a moment after they are sent, so each typed
# text is waited for.
open_door
reloaded=$(text_width)
# width_within LOW HIGH: the field's text, in a new screenshot, is as wide.
width_within() {
    screenshot
    width=$(text_width)
    [ "$width" -ge "$1" ] && [ "$width" -le "$2" ]
}
type_alarm "7:30"
poll 5 width_within 1 $((reloaded - 15)) ||
    fail "opened again, the field's text is $reloaded pixels wide; '7:30' typed is $width, not far narrower"
type_alarm "7:30:00 AM"
poll 5 width_within $((reloaded - 3)) $((reloaded + 3)) ||
    fail "opened again, the field's text is $reloaded pixels wide; '7:30:00 AM' typed is $width"
app_alive || fail "the program ended"
stop_app
expect_setting Alarm currentime "7:30:00 AM"
echo "PASS"
