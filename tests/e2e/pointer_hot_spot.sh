#!/bin/sh
# The butterfly over the exit control points with its centre, as Windows
# takes the centre of an icon used as a pointer: the pointer's image read
# back from the X server is the butterfly (not the arrow shown over the
# background) and its hot spot is the middle of that image.
. "$(dirname "$0")/lib.sh"

# missing WHAT: skipped, but under CI, which installs every tool.
missing() {
    [ -z "${CI:-}" ] || fail "$1 is missing"
    skip "$1 is missing"
}
command -v python3 >/dev/null || missing python3
pointer() { python3 "$e2e_dir/../support/pointer_image.py" "$@"; }
pointer --libraries 2>/dev/null || missing "libXfixes, through which the pointer's picture is read"

start_x
seed_settings "7:30:00 AM"
start_app
wait_main
point_at "$background_x" "$background_y"
poll 5 pointer >/dev/null || fail "the pointer's picture cannot be read: $(pointer 2>&1)"
arrow=$(pointer)

# butterfly_shown: the pointer over the exit control is no longer the arrow.
butterfly_shown() {
    butterfly=$(pointer) && [ "$butterfly" != "$arrow" ]
}
point_at "$exit_x" "$exit_y"
poll 5 butterfly_shown || fail "the pointer over the exit control stayed the arrow: $arrow"
read -r width height _ xhot yhot <<EOT
$butterfly
EOT
[ "$width,$height" = 32,32 ] || fail "the butterfly is ${width}x$height, not 32x32"
[ "$xhot,$yhot" = 16,16 ] || fail "the butterfly points with pixel $xhot,$yhot, not its centre 16,16"
press_exit
wait_exit
echo "PASS"
