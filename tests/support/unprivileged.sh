#!/bin/sh
# Runs a test's command as an ordinary user, so that permission bits stop it
# as they stop a user: unchanged when the run is not root's, and as nobody
# when it is (root passes every permission check, and CI runs as root).
# The user gets a scratch home of its own, which also holds the test's
# configuration folder when the test names one (XDG_CONFIG_HOME), and no
# group but its own, or also the groups VCLOCK_UNPRIVILEGED_GROUPS names
# (comma-separated: "users" for a file shared with a group).
# Usage: unprivileged.sh COMMAND [ARGUMENT...]
set -eu
[ "$(id -u)" = 0 ] || exec "$@"
if ! command -v setpriv >/dev/null 2>&1; then
    if [ -n "${CI:-}" ]; then
        echo "FAIL: setpriv is missing (util-linux): the test cannot run as an ordinary user" >&2
        exit 1
    fi
    echo "SKIP: setpriv is missing (util-linux): the test cannot run as an ordinary user"
    exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chown nobody:nogroup "$scratch"
chmod 700 "$scratch"
export HOME="$scratch" XDG_RUNTIME_DIR="$scratch" TMPDIR="$scratch"
[ -z "${XDG_CONFIG_HOME:-}" ] || export XDG_CONFIG_HOME="$scratch/config"
status=0
groups=--clear-groups
[ -z "${VCLOCK_UNPRIVILEGED_GROUPS:-}" ] || groups=--groups=$VCLOCK_UNPRIVILEGED_GROUPS
setpriv --reuid=nobody --regid=nogroup "$groups" "$@" || status=$?
exit "$status"
