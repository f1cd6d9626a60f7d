#!/bin/sh
# The Windows installer as a user takes it, under Wine: msiexec installs it
# for the user alone, without a question; the user's programs folder then
# holds the program with its files, the Start menu a shortcut to it with its
# icon, and installed apps an entry with the version and the publisher. The
# installed program starts (first-run message, then the butterfly flapping
# from the files beside it). Uninstalling removes the folder, the shortcut
# and the entry, and keeps the user's settings.
# Usage: round_trip.sh INSTALLER.msi SOURCE_FOLDER BUILD_FOLDER, with
# WINEPREFIX set, a wineserver running and DISPLAY on a 1280 x 1024 screen.
set -eu
msi=$1 top=$2 build=$3
fail() { echo "installer: FAILED: $*"; exit 1; }
# Wine would copy the shortcut into the Linux desktop's menu, outside the prefix.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"
. "$top/tests/e2e/driver/wine.sh"

# The facts the entry must show, from their one source each: the project's
# version and the copyright holder of LICENSE.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
publisher=$(sed -n 's/^Copyright (c) [0-9]* //p' "$top/LICENSE")
[ -n "$version" ] && [ -n "$publisher" ] || fail "no version or publisher to expect"
product=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p')
[ -n "$product" ] || fail "the installer has no product code"

# windows_folder NAME: the folder %NAME% as a Linux path, through drive_c
# itself: the program would not start from a path through "dosdevices/c:".
windows_folder() {
  realpath -m "$(winepath -u "$(wine cmd /c echo "%$1%" </dev/null 2>/dev/null | tr -d '\r\n')" 2>/dev/null)"
}
folder="$(windows_folder LOCALAPPDATA)/Programs/Vordane Clock"
shortcut="$(windows_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Vordane Clock.lnk"
# Wine lists per-user products under the machine's key; Windows under the user's.
entry() {
  for root in HKCU HKLM; do
    store query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$product" /v "$1" |
      sed -n "s/^    $1    REG_SZ    //p" | grep . && return 0
  done
  return 0
}
msiexec() { timeout 120 wine msiexec "$1" "$(winepath -w "$msi" 2>/dev/null)" /qn </dev/null >/dev/null 2>&1; }

store delete "$store_key" /f >/dev/null || true
echo "-- msiexec /i"
msiexec /i || fail "msiexec /i failed"
for file in VordaneClock.exe buttfly01.ico buttfly00.ico Readme.txt License.txt; do
  [ -f "$folder/$file" ] || fail "no $file in $folder"
done
cmp -s "$folder/Readme.txt" "$top/assets/Readme.txt" || fail "Readme.txt is not assets/Readme.txt"
cmp -s "$folder/License.txt" "$top/LICENSE" || fail "License.txt is not LICENSE"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
strings "$shortcut" | grep -qF 'Programs\Vordane Clock\VordaneClock.exe' || fail "the shortcut does not start the program"
icon=$(strings -e l "$shortcut" | grep -o '[A-Za-z]:\\.*\.ico$' | head -n 1)
[ -n "$icon" ] && cmp -s "$(winepath -u "$icon" 2>/dev/null)" "$top/assets/pictures/window.ico" ||
  fail "the shortcut does not show the program's icon (it names '$icon')"
# entry_is NAME VALUE: the entry's NAME reads VALUE. A `wine reg` that found
# no answer on a busy machine is asked again, five times at most; the value
# read last is the one the failure names.
entry_is() {
  for try in 1 2 3 4 5; do
    read_value=$(entry "$1")
    [ "$read_value" = "$2" ] && return 0
    [ -n "$read_value" ] && return 1
    sleep 1
  done
  return 1
}
entry_is DisplayName "Vordane Clock" || fail "installed apps show '$read_value', not 'Vordane Clock'"
entry_is DisplayVersion "$version" || fail "installed apps give version '$read_value', not $version"
entry_is Publisher "$publisher" || fail "installed apps give publisher '$read_value', not $publisher"

echo "-- the installed program"
for scenario in "$top/tests/e2e/first_run.sh" "$top/tests/win32/butterfly_flaps.sh"; do
  VCLOCK_PLATFORM=wine VCLOCK_SCENE="$top/assets/pictures/scene.bmp" \
    timeout 120 sh "$scenario" "$folder/VordaneClock.exe" "$top" || fail "$(basename "$scenario") from the installed folder"
done
alarm=$(setting Alarm currentime)
[ -n "$alarm" ] || fail "the installed program kept no alarm time"

echo "-- msiexec /x"
msiexec /x || fail "msiexec /x failed"
[ ! -e "$folder" ] || fail "the program's folder is left: $(ls "$folder")"
[ ! -e "$shortcut" ] || fail "the Start-menu shortcut is left"
[ -z "$(entry DisplayName)" ] || fail "installed apps still list the clock"
[ "$(setting Alarm currentime)" = "$alarm" ] || fail "uninstalling lost the alarm time '$alarm'"
[ "$(setting Popup okornot)" = true ] || fail "uninstalling lost the first-run answer"
echo "installer: installed, ran and removed; the settings are kept"
