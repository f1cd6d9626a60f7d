#!/bin/sh
# Settings files that are no text: a line holding NUL bytes, random bytes,
# UTF-16 (a NUL byte in every line). Each is kept aside once, byte for byte,
# as "Vordane Clock.conf.unreadable-<date>-<time>"; a fresh file holds the
# lines that could be read, and alarms are stored as usual from then on.
# Bytes that are not UTF-8 in a line of text (a comment saved in another
# encoding) are no reason to keep anything aside: the line stays as it is.
. "$(dirname "$0")/lib.sh"
linux_only "a settings file that is no text belongs to the Linux store; the Windows program keeps its values in the registry"

start_x

kept_files() { find "$XDG_CONFIG_HOME" -maxdepth 1 -name 'Vordane Clock.conf.unreadable-*'; }

# The settings file and every file kept from it gone.
clear_settings() { find "$XDG_CONFIG_HOME" -maxdepth 1 -name 'Vordane Clock.conf*' -exec rm -f {} +; }

# expect_kept NAME: one file kept aside, named by the date and time, and
# holding the original ($work/original) byte for byte.
expect_kept() {
    kept=$(kept_files)
    [ "$(printf '%s' "$kept" | grep -c '^')" = 1 ] || fail "$1: kept files: '$kept'"
    basename "$kept" | grep -Eqx 'Vordane Clock\.conf\.unreadable-[0-9]{8}-[0-9]{6}' || fail "$1: kept as '$kept'"
    cmp -s "$kept" "$work/original" || fail "$1: the kept file is not the original"
}

# settings_are TEXT: the settings file holds TEXT exactly.
settings_are() {
    printf '%b' "$1" >"$work/expected"
    cmp -s "$settings_file" "$work/expected" || fail "the settings file holds '$(cat "$settings_file")'"
}

# A line with NUL bytes. The first activation stores "true" again: the
# original is kept aside and the fresh file holds the other lines.
printf 'note=a\000b\n[Alarm]\ncurrentime=7:30:00 AM\n[Popup]\nokornot=true\n' >"$settings_file"
cp "$settings_file" "$work/original"
run_and_leave "NUL bytes"
expect_kept "NUL bytes"
settings_are '[Alarm]\ncurrentime=7:30:00 AM\n[Popup]\nokornot=true\n'

# From then on a committed alarm is stored, and nothing more is kept aside.
start_app
wait_main
open_door
type_alarm "9:09"
commit
wait_setting Alarm currentime "9:09:00 AM"
press_exit
wait_exit
expect_kept "after the recovery"
settings_are '[Alarm]\ncurrentime=9:09:00 AM\n[Popup]\nokornot=true\n'

# Random bytes (some of them NUL) and UTF-16 from a Windows editor: nothing
# can be read, so the first-run message comes and the default alarm is
# stored afresh.
for case in "random bytes" "UTF-16"; do
    clear_settings
    if [ "$case" = "random bytes" ]; then
        awk 'BEGIN { srand(7); for (i = 0; i < 4096; i++) printf "%c", int(rand() * 256) }' >"$settings_file"
    else
        { printf '\377\376'; printf '[Alarm]\ncurrentime=7:30:00 AM\n[Popup]\nokornot=true\n' | iconv -f UTF-8 -t UTF-16LE; } >"$settings_file"
    fi
    tr -d '\000' <"$settings_file" | cmp -s - "$settings_file" && fail "$case: the file holds no NUL byte"
    cp "$settings_file" "$work/original"
    run_and_leave "$case" first-run
    expect_kept "$case"
    expect_setting Alarm currentime "12:00:00 PM"
done

# A comment in Latin-1 beside the values: read, and kept as it is.
clear_settings
text='; Gr\0374\0337e\n[Alarm]\ncurrentime=7:30:00 AM\n[Popup]\nokornot=true\n'
printf '%b' "$text" >"$settings_file"
run_and_leave "Latin-1 comment"
[ -z "$(kept_files)" ] || fail "Latin-1 comment: the file was kept aside"
settings_are "$text"
echo "PASS"
