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
screenshot
typed=$(text_width)
[ "$typed" -gt 10 ] || fail "the field shows no typed text ($typed pixels wide)"
commit
wait_setting Alarm currentime "7:30:00 AM"
poll 5 field_is_hidden || fail "the door did not close after the commit"
screenshot
[ "$(blue_pixels 118 104 513 441)" -eq 0 ] || fail "the closed door still shows blue"

# Opening again reloads the field with the stored, normalised time: it
# reads as "7:30:00 AM" typed in full does, far wider than the "7:30" typed.
open_door
screenshot
reloaded=$(text_width)
type_alarm "7:30:00 AM"
screenshot
full=$(text_width)
[ "$reloaded" -gt $((typed + 15)) ] && [ "$reloaded" -ge $((full - 3)) ] && [ "$reloaded" -le $((full + 3)) ] ||
    fail "opened again, the field's text is $reloaded pixels wide; '7:30' is $typed, '7:30:00 AM' $full"
app_alive || fail "the program ended"
stop_app
expect_setting Alarm currentime "7:30:00 AM"
echo "PASS"
