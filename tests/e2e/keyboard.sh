#!/bin/sh
# The alarm set with the keyboard alone: Tab shows the focus on the door,
# Return opens it with the field's text selected, a typed time and Return
# store it and close the door. Space opens it again; a bad time committed
# with the keypad's Enter gives the format message and keeps the stored
# time; Escape in the field changes nothing. A field clicked into takes
# the keys, Return included.
. "$(dirname "$0")/lib.sh"

# The door's box on the screen: 118 x 104 pixels at 513,441. The focus cue
# is a white ring round a black one just inside it.
cue_shown() {
    screenshot
    [ "$(shades 513 441 514 442 630 544 629 543)" = "255 0 255 0" ]
}
cue_hidden() {
    screenshot
    [ "$(shades 513 441 514 442 630 544 629 543)" != "255 0 255 0" ]
}

# shades X1 Y1 X2 Y2 ...: the brightness (0 to 255) of each pixel of the
# last screenshot, in one line.
shades() {
    shades=
    while [ $# -ge 2 ]; do
        shades="$shades${shades:+ }$(convert "$work/shot.png" -crop "1x1+$1+$2" -format '%[fx:int(255*mean)]' info:)"
        shift 2
    done
    echo "$shades"
}

# key KEY...: keys for the clock's window, which has the keyboard.
key() { xdotool key --clearmodifiers "$@"; }

# The door stands open with the field shown: its oval is pure blue, and the
# field's border (at 534,484, 81 x 21) none, whatever part of the field's
# text is selected. The closed door has no pure blue.
door_open() {
    screenshot
    [ "$(blue_pixels 118 104 513 441)" -ge 3000 ] && [ "$(blue_pixels 81 2 534 484)" -eq 0 ] &&
        [ "$(blue_pixels 2 21 534 484)" -eq 0 ]
}
door_closed() {
    screenshot
    [ "$(blue_pixels 118 104 513 441)" -eq 0 ]
}

message_box() { window_named "Time Format Error!!"; }
message_shown() { [ -n "$(message_box)" ]; }
message_gone() { [ -z "$(message_box)" ]; }

start_x
seed_settings "12:00:00 PM"
start_ticking
# The pointer rests off the door, where it shows no tooltip.
point_at "$background_x" "$background_y"
xdotool windowfocus --sync "$main" 2>/dev/null || true
cue_hidden || fail "the focus shows on the door before any key"

key Tab
poll 5 cue_shown || fail "Tab did not show the focus on the door"
key Return
poll 5 door_open || fail "Return did not open the door"
# The field has the focus and its whole text is selected: typing replaces it.
xdotool type --delay 20 -- "7:30"
key Return
wait_setting Alarm currentime "7:30:00 AM"
poll 5 door_closed || fail "Return in the field did not close the door"
cue_shown || fail "the focus is not back on the door"

key space
poll 5 door_open || fail "Space did not open the door"
key Escape
sleep_until_tick
door_open || fail "Escape closed the door"
xdotool type --delay 20 -- "abc"
key KP_Enter
poll 10 message_shown || fail "a bad time gave no format message"
answer "$(message_box)" Escape
poll 5 message_gone || fail "the format message stayed"
poll 5 door_closed || fail "the door stayed open after the bad time"
expect_setting Alarm currentime "7:30:00 AM"

# Mouse and keys together: a click into the field gives it the keys, so a
# space types and Return commits.
open_door
type_alarm "7:45 PM"
key Return
wait_setting Alarm currentime "7:45:00 PM"
app_alive || fail "the program ended"
stop_app
echo "PASS"
