#!/usr/bin/env bash
# Measures the clock on virtual screens with a window manager (openbox),
# every program on an X server of its own, all at the same time, so that
# they share the machine's load:
# - on screen: CPU share of one core of each program and of its X server,
#   the wake-ups of all its threads per second, and (over 10 s of strace)
#   its system calls per second by kind; `xclock -update 1` beside them;
# - minimised: the same wake-ups and CPU share;
# - with -b, a build from before a change, measured the same way beside it;
# - with -w (and -W for the one from before), the Windows program under
#   Wine: the .exe and its wineserver; and beside them a wineserver with no
#   program, which every program under Wine pays for;
# - then the clock beside xclock and xdaliclock on one screen: CPU share and
#   peak memory of each, and the time from its start to its first painted
#   frame.
#
#   bench/desktop.sh [-s SECONDS] [-b BEFORE] [-w VordaneClock.exe] [-W BEFORE.exe] [path/to/vordane-clock]
#
# CPU time is read from /proc/PID/task/*/schedstat (nanoseconds, every
# thread), wake-ups are voluntary context switches of every thread
# (/proc/PID/task/*/status). Under Wine, WINEPREFIX names a prefix made
# already (by default the one tools/test-win32 makes, build-win32/wpfx-lane0).
# Each Windows program runs in a copy of it, so that each has a wineserver
# of its own and the prefix stays as it was; the wineservers are ours to
# start and stop. The figures depend on the
# machine and its load, which is printed with them: run it when the load is
# low, more than once.
#
# Needs: xvfb openbox x11-apps xdaliclock x11-utils xdotool imagemagick
# gnuplot-nox strace, and wine for -w. Writes docs/desktop-cpu.csv and .png
# (the CPU share beside the peers) and docs/wakeups.csv and .png (one line
# per build measured), and prints the figures. Not part of CI.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=60
before=
exe=
before_exe=
while getopts s:b:w:W: option; do
    case $option in
        s) seconds=$OPTARG ;;
        b) before=$(realpath "$OPTARG") ;;
        w) exe=$(realpath "$OPTARG") ;;
        W) before_exe=$(realpath "$OPTARG") ;;
        *) echo "usage: $0 [-s SECONDS] [-b BEFORE] [-w VordaneClock.exe] [-W BEFORE.exe] [path/to/vordane-clock]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
program=$(realpath "${1:-$root/build/app/qt/vordane-clock}")
interval=5   # seconds per CPU sample beside the peers
docs=$root/docs
csv=$docs/desktop-cpu.csv
png=$docs/desktop-cpu.png
runs=$docs/wakeups.csv

for file in "$program" ${before:+"$before"}; do [[ -x $file ]] || { echo "no program at $file" >&2; exit 1; }; done
for file in ${exe:+"$exe"} ${before_exe:+"$before_exe"}; do [[ -f $file ]] || { echo "no program at $file" >&2; exit 1; }; done
[[ -z $before_exe || -n $exe ]] || { echo "-W needs -w" >&2; exit 2; }
tools=(Xvfb openbox xclock xdaliclock xdpyinfo xwininfo xdotool import convert gnuplot strace)
[[ -z $exe ]] || tools+=(wine wineserver)
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done
if [[ -n $exe ]]; then
    export WINEPREFIX=${WINEPREFIX:-$root/build-win32/wpfx-lane0} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    [[ -f $WINEPREFIX/system.reg ]] || { echo "no Wine prefix at $WINEPREFIX (tools/test-win32 makes one)" >&2; exit 1; }
fi

work=$(mktemp -d)
pids=()
prefixes=()
cleanup() {
    local pid prefix
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for prefix in "${prefixes[@]}"; do WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

now_ms() { date +%s%3N; }
load() { cut -d' ' -f1-3 /proc/loadavg; }

# start_screen: an X server on a display nobody uses, with openbox; sets
# screen (its number) and screen_pid.
start_screen() {
    local n=$((200 + RANDOM % 600))
    while [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]]; do n=$((200 + RANDOM % 600)); done
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb$n.log" 2>&1 &
    pids+=("$!")
    screen=$n screen_pid=$!
    for _ in $(seq 100); do DISPLAY=:$n xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    DISPLAY=:$n openbox >/dev/null 2>&1 &
    pids+=("$!")
    for _ in $(seq 100); do
        DISPLAY=:$n xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
}

# window_of DISPLAY: the clock's window, by its caption.
window_of() { DISPLAY=:$1 xdotool search --name '^V-Clock ' 2>/dev/null | head -n 1; }
wait_for_window() {
    for _ in $(seq 200); do [[ -n $(window_of "$1") ]] && return; sleep 0.1; done
    echo "$2 showed no window" >&2
    exit 1
}

# The programs measured, by name: their processes (the .exe with its
# wineserver), their screen and its X server.
names=()
declare -A procs display server

# A fresh settings folder with the first-run message acknowledged, so no box
# covers the face.
mkdir -p "$work/config"
printf '[Popup]\nokornot=true\n' >"$work/config/Vordane Clock.conf"

# start_linux NAME PROGRAM: the Linux program on a screen of its own; sets started.
start_linux() {
    start_screen
    mkdir -p "$work/$1"
    cp -r "$work/config" "$work/$1/"
    # A runtime folder of its own: one clock runs per user session, and a
    # second start would hand over to the first.
    mkdir -m 700 "$work/$1/runtime"
    DISPLAY=:$screen XDG_CONFIG_HOME=$work/$1/config XDG_RUNTIME_DIR=$work/$1/runtime "$2" >"$work/$1.log" 2>&1 &
    started=$!
    pids+=("$started")
    names+=("$1")
    procs[$1]=$started display[$1]=$screen server[$1]=$screen_pid
}

# start_wine PREFIX: a screen and a wineserver of its own for PREFIX, with
# Wine's own services started; sets wineserver (its process).
start_wine() {
    local prefix=$1
    start_screen
    prefixes+=("$prefix")
    WINEPREFIX=$prefix wineserver -p
    wineserver=$(for p in $(pgrep -f "^[^ ]*wineserver[0-9]* "); do
        tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$prefix" && echo "$p"
    done | head -n 1)
    [[ -n $wineserver ]] || { echo "no wineserver for $prefix" >&2; exit 1; }
    DISPLAY=:$screen WINEPREFIX=$prefix timeout 120 wine wineboot </dev/null >/dev/null 2>&1
}

# start_windows NAME EXE PREFIX: the Windows program under Wine, with a
# wineserver of its own.
start_windows() {
    local prefix=$3 wineserver
    start_wine "$prefix"
    # Fresh settings with the first-run message acknowledged, as on Linux,
    # and the windows handed to openbox: a prefix the tests used on a screen
    # without a window manager keeps them to Wine, and nothing minimises them.
    DISPLAY=:$screen WINEPREFIX=$prefix wine reg delete 'HKCU\Software\Vordane Clock' /f </dev/null >/dev/null 2>&1 || true
    DISPLAY=:$screen WINEPREFIX=$prefix \
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d Y /f </dev/null >/dev/null 2>&1
    DISPLAY=:$screen WINEPREFIX=$prefix \
        wine reg add 'HKCU\Software\Vordane Clock\Popup' /v okornot /d true /f </dev/null >/dev/null 2>&1
    DISPLAY=:$screen WINEPREFIX=$prefix wine "$2" </dev/null >"$work/$1.log" 2>&1 &
    local windows=$!
    pids+=("$windows")
    names+=("$1")
    procs[$1]="$windows $wineserver" display[$1]=$screen server[$1]=$screen_pid
    wait_for_window "$screen" "$1"
}

# start_wine_alone PREFIX: a wineserver and Wine's services with no program,
# what every Windows program under Wine costs before it does anything (the
# wineserver keeps the time it shares with its programs up to date, every
# 16 ms). Measured like a program, without a window to minimise.
start_wine_alone() {
    local wineserver
    start_wine "$1"
    wine_alone="Wine alone"
    procs[$wine_alone]=$wineserver display[$wine_alone]=$screen server[$wine_alone]=$screen_pid
}

# --- the programs ------------------------------------------------------------
# A frame is painted once our window shows the scene: a pixel near the
# scene's top-left corner differs from one near the window's bottom-right,
# which only the back colour covers. Before that both show the same colour
# (the bare root's weave repeats every other pixel; an unpainted window is plain).
pixel() {
    DISPLAY=:${display[after]} import -window root -crop "1x1+$1+$2" +repage ppm:- 2>/dev/null |
        convert ppm:- -depth 8 -format '%[hex:p{0,0}]' info: 2>/dev/null
}
face_shows() {
    local geometry inside outside
    geometry=$(DISPLAY=:${display[after]} xwininfo -root -tree 2>/dev/null | awk '/"V-Clock / { print $(NF - 1); exit }')
    [[ $geometry =~ ^([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+)$ ]] || return 1
    local w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
    ((w > 840 && h > 640)) || return 1
    inside=$(pixel $((x + 20)) $((y + 20))) || return 1
    outside=$(pixel $((x + w - 20 - w % 2)) $((y + h - 20 - h % 2))) || return 1
    [[ -n $inside && $inside != "$outside" ]]
}

start=$(now_ms)
start_linux after "$program"
ours=$started
# The frame came between the last look that missed it and the one that saw it.
first_frame="" last_miss=0
while [[ -z $first_frame ]] && (($(now_ms) - start < 10000)); do
    look=$(($(now_ms) - start))
    if face_shows; then first_frame=$look; else last_miss=$look; fi
done
# On a busy machine the wall time mostly says how long the program waited
# for a core; the CPU time it had spent by then does not.
first_frame_cpu=$(awk -v hz="$(getconf CLK_TCK)" '{ printf "%d", 1000 * ($14 + $15) / hz }' "/proc/$ours/stat")
[[ -n $first_frame ]] || { echo "our face did not show within 10 s" >&2; exit 1; }

if [[ -n $before ]]; then
    start_linux before "$before"
    wait_for_window "${display[before]}" before
fi
start_screen
DISPLAY=:$screen xclock -update 1 -geometry 100x100+0+0 >/dev/null 2>&1 &
pids+=("$!")
procs[xclock]=$! display[xclock]=$screen server[xclock]=$screen_pid
if [[ -n $exe ]]; then
    if [[ -n $before_exe ]]; then
        cp -a "$WINEPREFIX" "$work/wpfx-before"
        start_windows "Windows before" "$before_exe" "$work/wpfx-before"
    fi
    cp -a "$WINEPREFIX" "$work/wpfx-after"
    start_windows "Windows after" "$exe" "$work/wpfx-after"
    cp -a "$WINEPREFIX" "$work/wpfx-alone"
    start_wine_alone "$work/wpfx-alone"
fi

# --- on screen and minimised -------------------------------------------------
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%.0f", n }'; }
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { n += $2 } END { printf "%.0f", n }'; }
sum() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a + b }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "n/a"; else if (a < b) printf "%.3f", a / b; else printf "%.1f", a / b }'; }

# measure STATE: over the same SECONDS, the CPU share of one core (%) and
# the wake-ups per second of every process and X server, into
# cpu[STATE/PID] and wake[STATE/PID].
declare -A cpu wake
measure() {
    local all=() p name
    declare -A c0 w0
    # shellcheck disable=SC2206 # a program's processes are a list
    for name in "${!procs[@]}"; do all+=(${procs[$name]} "${server[$name]}"); done
    for p in "${all[@]}"; do c0[$p]=$(cpu_ns "$p") w0[$p]=$(switches "$p"); done
    sleep "$seconds"
    for p in "${all[@]}"; do
        cpu[$1/$p]=$(awk -v a="${c0[$p]}" -v b="$(cpu_ns "$p")" -v s="$seconds" 'BEGIN { printf "%.3f", (b - a) / 1e7 / s }')
        wake[$1/$p]=$(awk -v a="${w0[$p]}" -v b="$(switches "$p")" -v s="$seconds" 'BEGIN { printf "%.1f", (b - a) / s }')
    done
}
# figure STATE NAME cpu|wake: the sum over a program's processes.
figure() {
    local p total=0
    for p in ${procs[$2]}; do
        if [[ $3 == cpu ]]; then total=$(sum "$total" "${cpu[$1/$p]}"); else total=$(awk -v a="$total" -v b="${wake[$1/$p]}" 'BEGIN { printf "%.1f", a + b }'); fi
    done
    echo "$total"
}

# System calls of each program over the same 10 s of strace (apart from the
# CPU count, which strace itself would raise).
count_syscalls() {
    local name p args
    for name in "${names[@]}"; do
        args=()
        for p in ${procs[$name]}; do args+=(-p "$p"); done
        timeout -s INT 10 strace -c -f "${args[@]}" -o "$work/strace-${name// /-}.txt" 2>/dev/null &
    done
    wait_for_strace=1
    while ((wait_for_strace)); do
        wait_for_strace=0
        for name in "${names[@]}"; do
            grep -q total "$work/strace-${name// /-}.txt" 2>/dev/null || wait_for_strace=1
        done
        sleep 0.5
    done
}
syscalls() { awk '$NF == "total" { printf "%.0f", $4 / 10 }' "$work/strace-${1// /-}.txt"; }
by_kind() {
    awk '/^-/ { n++; next } n == 1 && $NF != "syscall" { printf "      %-16s %7.1f/s\n", $NF, $4 / 10 }' \
        "$work/strace-${1// /-}.txt" | sort -k2 -rn | head -8
}

sleep 5   # let every start-up settle before counting
load_shown_before=$(load)
measure shown
load_shown=$(load)
count_syscalls
for name in "${names[@]}"; do DISPLAY=:${display[$name]} xdotool windowminimize "$(window_of "${display[$name]}")"; done
sleep 3
measure hidden
load_hidden=$(load)

# The X server's share is counted with a Linux program, as it paints for
# it; under Wine the wineserver's is, and the X server's is shown apart.
with_server() {  # STATE NAME
    case $2 in
        Windows*) figure "$1" "$2" cpu ;;
        *) sum "$(figure "$1" "$2" cpu)" "${cpu[$1/${server[$2]}]}" ;;
    esac
}
echo "Each program on its own Xvfb 1024x768x24 with openbox, all at once, $(nproc) cores, $seconds s per state"
echo "load average on screen, before and after counting: $load_shown_before / $load_shown; minimised, after: $load_hidden"
printf '%-16s %-9s %8s %8s %9s %10s %9s %10s\n' program state "CPU %" "X srv %" "sum %" "x xclock" "wake/s" "syscall/s"
xclock_sum=$(sum "${cpu[shown/${procs[xclock]}]}" "${cpu[shown/${server[xclock]}]}")
printf '%-16s %-9s %8s %8s %9s %10s %9s\n' "xclock -update 1" "on screen" "${cpu[shown/${procs[xclock]}]}" \
    "${cpu[shown/${server[xclock]}]}" "$xclock_sum" 1 "${wake[shown/${procs[xclock]}]}"
for name in "${names[@]}"; do
    for state in shown hidden; do
        label=on\ screen
        [[ $state == shown ]] || label=minimised
        calls=
        [[ $state == hidden ]] || calls=$(syscalls "$name")
        total=$(with_server "$state" "$name")
        printf '%-16s %-9s %8s %8s %9s %10s %9s %10s\n' "$name" "$label" "$(figure "$state" "$name" cpu)" \
            "${cpu[$state/${server[$name]}]}" "$total" "$(ratio "$total" "$xclock_sum")" "$(figure "$state" "$name" wake)" "$calls"
    done
done
if [[ -n ${wine_alone:-} ]]; then
    printf '%-16s %-9s %8s %8s %9s %10s %9s\n' "$wine_alone" "no window" "$(figure shown "$wine_alone" cpu)" \
        "${cpu[shown/${server[$wine_alone]}]}" "$(figure shown "$wine_alone" cpu)" \
        "$(ratio "$(figure shown "$wine_alone" cpu)" "$xclock_sum")" "$(figure shown "$wine_alone" wake)"
fi
echo "(under Wine: CPU and wake-ups of the .exe and its wineserver together; sum % leaves the X server out)"
for name in "${names[@]}"; do
    echo "  system calls of $name by kind:"
    by_kind "$name"
done
for build in before after; do
    [[ -n ${procs["Windows $build"]:-} && -n ${procs[$build]:-} ]] || continue
    echo "Windows $build / Linux $build, program CPU (.exe and wineserver / the program alone):" \
        "$(ratio "$(figure shown "Windows $build" cpu)" "$(figure shown "$build" cpu)")"
    [[ -n ${wine_alone:-} ]] || continue
    echo "  the same less what Wine alone costs:" \
        "$(ratio "$(awk -v a="$(figure shown "Windows $build" cpu)" -v b="$(figure shown "$wine_alone" cpu)" 'BEGIN { printf "%.3f", a - b }')" "$(figure shown "$build" cpu)")"
done

# One line per build: the figures the before-and-after table and plot use.
echo "label,load,ours_wakeups,ours_minimised_wakeups,wine_wakeups,wine_minimised_wakeups,ours_cpu,ours_with_x_cpu,xclock_with_x_cpu,wine_cpu,ours_syscalls,wine_syscalls,wine_alone_cpu" >"$runs"
for build in before after; do
    [[ -n ${procs[$build]:-} ]] || continue
    windows=",,,"
    if [[ -n ${procs["Windows $build"]:-} ]]; then
        windows="$(figure shown "Windows $build" wake),$(figure hidden "Windows $build" wake),$(figure shown "Windows $build" cpu),$(syscalls "Windows $build")"
    fi
    IFS=, read -r wine_wake wine_hidden_wake wine_cpu wine_syscalls <<<"$windows"
    echo "$build,${load_shown%% *},$(figure shown "$build" wake),$(figure hidden "$build" wake),$wine_wake,$wine_hidden_wake,$(figure shown "$build" cpu),$(with_server shown "$build"),$xclock_sum,$wine_cpu,$(syscalls "$build"),$wine_syscalls,${wine_alone:+$(figure shown "$wine_alone" cpu)}" >>"$runs"
done
(cd "$docs" && gnuplot "$root/bench/wakeups.gp")
echo "wrote $runs and ${runs%.csv}.png"

# --- beside the others on one screen -----------------------------------------
ours_x=${display[after]}
DISPLAY=:$ours_x xdotool windowactivate "$(window_of "$ours_x")" 2>/dev/null || true
DISPLAY=:$ours_x xclock -update 1 -geometry 100x100+0+0 >/dev/null 2>&1 &
xclock=$!
pids+=("$xclock")
DISPLAY=:$ours_x xdaliclock >/dev/null 2>&1 &
xdali=$!
pids+=("$xdali")
sleep 5   # let every start-up settle before counting

peers=(ours xclock xdaliclock xvfb)
peer_procs=("$ours" "$xclock" "$xdali" "${server[after]}")
declare -a first last
for i in "${!peer_procs[@]}"; do first[i]=$(cpu_ns "${peer_procs[i]}"); last[i]=${first[i]}; done
mkdir -p "$docs"
(IFS=,; echo "seconds,${peers[*]}") >"$csv"
for ((t = interval; t <= seconds; t += interval)); do
    sleep "$interval"
    row=$t
    for i in "${!peer_procs[@]}"; do
        kill -0 "${peer_procs[i]}" 2>/dev/null || { echo "${peers[i]} stopped" >&2; exit 1; }
        ns=$(cpu_ns "${peer_procs[i]}")
        row+=,$(awk -v d=$((ns - last[i])) -v s="$interval" 'BEGIN { printf "%.2f", d / 1e7 / s }')
        last[i]=$ns
    done
    echo "$row" >>"$csv"
done
echo
echo "Beside xclock and xdaliclock on one screen, over $seconds s:"
printf '%-12s %12s %14s\n' program "CPU % core" "peak RSS MB"
declare -a share mem
for i in "${!peer_procs[@]}"; do
    share[i]=$(awk -v d=$((last[i] - first[i])) -v s="$seconds" 'BEGIN { printf "%.3f", d / 1e7 / s }')
    mem[i]=$(awk -v k="$(awk '/^VmHWM/ { print $2 }' "/proc/${peer_procs[i]}/status")" 'BEGIN { printf "%.1f", k / 1024 }')
    printf '%-12s %12s %14s\n' "${peers[i]}" "${share[i]}" "${mem[i]}"
done
echo "ours / xdaliclock: CPU $(ratio "${share[0]}" "${share[2]}")  memory $(ratio "${mem[0]}" "${mem[2]}")"
echo "first painted frame: by $first_frame ms after start (not yet at $last_miss ms), after $first_frame_cpu ms of our CPU time"
echo "load average at the end: $(load)"

gnuplot <<GNUPLOT
set terminal png size 800,450
set output "$png"
set datafile separator ","
set key outside right top
set xlabel "seconds"
set ylabel "CPU % of one core (per ${interval} s)"
set yrange [0:*]
set grid
plot for [col=2:5] "$csv" using 1:col with linespoints title columnhead(col)
GNUPLOT
echo "wrote $csv and $png"
