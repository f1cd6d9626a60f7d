# Plots docs/wakeups.csv (one line per build that bench/desktop.sh measured
# in one run: "before", "after") as docs/wakeups.png: the wake-ups per
# second of every thread and the CPU share on screen, the builds' bars side
# by side. bench/desktop.sh runs it; by hand, in docs/:
#   gnuplot ../bench/wakeups.gp
set terminal png size 900,720
set output "wakeups.png"
set datafile separator ","
set style data histograms
set style histogram clustered gap 1
set style fill solid 0.8 border -1
set key top right
set grid ytics
set yrange [0:*]
# Some of the columns turned around: one line per figure, one column per
# build (so the names hold no commas). A run without the Windows program
# has 0 there.
by_figure(columns, names) = sprintf("< awk -F, -v columns='%s' -v names='%s' '%s' wakeups.csv", columns, names, \
    "NR == 1 { next } { n++; run[n] = $1; k = split(columns, c, \" \"); for (i = 1; i <= k; i++) v[n, i] = $(c[i]) } " . \
    "END { k = split(names, name, \";\"); printf \"figure\"; for (r = 1; r <= n; r++) printf \",%s\", run[r]; print \"\"; " . \
    "for (i = 1; i <= k; i++) { printf \"%s\", name[i]; for (r = 1; r <= n; r++) printf \",%s\", (v[r, i] == \"\" ? 0 : v[r, i]); print \"\" } }")
set multiplot layout 2,1
set title "Wake-ups per second, every thread (under Wine: the .exe and the wineserver)"
set ylabel "wake-ups per second"
plot for [c=2:*] by_figure("3 4 5 6", "Linux on screen;Linux minimised;Wine on screen;Wine minimised") \
    using c:xtic(1) title columnheader(c)
set title "CPU share of one core, on screen (xclock: xclock -update 1)"
set ylabel "% of one core"
plot for [c=2:*] by_figure("7 8 9 10 13", "ours;ours + X server;xclock + X server;.exe + wineserver;wineserver alone") \
    using c:xtic(1) title columnheader(c)
unset multiplot
