#!/bin/sh
# A settings folder that cannot hold the file: the configuration folder is a
# plain file, or a folder or a named pipe stands where the file should be;
# or permission bits keep the user from writing the file or the folder, or
# from reading the file. The program runs, keeps ticking and ends normally;
# what stood there stays. Permission bits do not stop root, so the test run
# starts this scenario as an ordinary user (tests/support/unprivileged.sh).
. "$(dirname "$0")/lib.sh"
linux_only "the folder and file it spoils belong to the Linux store; the Windows program keeps its values in the registry"

start_x

# The configuration folder is a file.
printf 'keep me\n' >"$work/not-a-folder"
XDG_CONFIG_HOME="$work/not-a-folder"
run_and_leave "folder is a file" first-run
[ "$(cat "$work/not-a-folder")" = "keep me" ] || fail "the file that stood for the folder changed"

# A folder where the settings file should be.
XDG_CONFIG_HOME="$work/config"
mkdir -p "$settings_file/inside"
run_and_leave "file is a folder" first-run
[ -d "$settings_file/inside" ] || fail "the folder in the file's place changed"
rmdir "$settings_file/inside" "$settings_file"

# A named pipe where the settings file should be: opening it to read would
# wait for a writer for ever.
mkfifo "$settings_file"
run_and_leave "file is a pipe" first-run
[ -p "$settings_file" ] || fail "the pipe in the file's place changed"
rm "$settings_file"

# A configuration folder that does not exist yet is made.
XDG_CONFIG_HOME="$work/new/config"
run_and_leave "missing folder" first-run
settings_file="$work/new/config/Vordane Clock.conf"
expect_setting Alarm currentime "12:00:00 PM"
expect_setting Popup okornot false
[ "$(id -u)" != 0 ] || skip "permission bits do not stop root: run this as an ordinary user (tests/support/unprivileged.sh)"

# A file the user may only read: the stored values serve, none is written.
XDG_CONFIG_HOME="$work/config"
settings_file="$XDG_CONFIG_HOME/Vordane Clock.conf"
seed_settings "7:30:00 AM"
cp "$settings_file" "$work/seeded"
chmod 400 "$settings_file"
run_and_leave "read-only file"
cmp -s "$settings_file" "$work/seeded" || fail "the read-only file changed"

# A folder the user may not write: nothing is made beside the file.
chmod 600 "$settings_file"
chmod 500 "$XDG_CONFIG_HOME"
run_and_leave "read-only folder"
cmp -s "$settings_file" "$work/seeded" || fail "the file in the read-only folder changed"
[ "$(ls -A "$XDG_CONFIG_HOME")" = "Vordane Clock.conf" ] || fail "the read-only folder holds $(ls -A "$XDG_CONFIG_HOME")"
chmod 700 "$XDG_CONFIG_HOME"

# A file the user may not read: the first-run message comes, as for a
# store that holds nothing, and the file is neither replaced nor moved.
chmod 000 "$settings_file"
run_and_leave "unreadable file" first-run
[ "$(stat -c %a "$settings_file")" = 0 ] || fail "the unreadable file's mode changed"
chmod 600 "$settings_file"
cmp -s "$settings_file" "$work/seeded" || fail "the unreadable file changed"
[ "$(ls -A "$XDG_CONFIG_HOME")" = "Vordane Clock.conf" ] || fail "the folder holds $(ls -A "$XDG_CONFIG_HOME")"
echo "PASS"
