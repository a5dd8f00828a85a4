#!/usr/bin/env bash
# Measures how long glintwork takes until its window is mapped, and its resident memory then, against a bare
# Qt Widgets window of the same size with a menu bar. Runs in its own Xvfb; needs Xvfb (xvfb) and xdotool.
# Besides the time until the window is seen mapped from outside, a probe preloaded into both programs gives
# the time until each asks for its window to be mapped and until it sends the window's first image, with the
# processor time used by then: without the X server's and the watcher's delays, which are the same for both
# programs and only blur the comparison.
#
# The bare window is given the size of glintwork's window as it came up, so that both send images of one
# size.
#
# On a machine that others share, times and processor times scatter widely; --count gives a steady figure
# instead: the instructions each program runs until its first image, counted by callgrind (valgrind), the
# median of RUNS starts each.
#
#   bench/startup/measure.sh BUILD_DIR [RUNS]            RUNS per program, 10 if not given
#   bench/startup/measure.sh --count BUILD_DIR [RUNS]    RUNS per program, 3 if not given
set -euo pipefail

count=""
if [ "${1:-}" = "--count" ]; then
    count=yes
    shift
fi
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 [--count] BUILD_DIR [RUNS]" >&2
    exit 2
fi
build="$(cd "$1" && pwd)"
runs="${2:-${count:+3}}"
runs="${runs:-10}"
programs=("$build/glintwork" "$build/bench/startup/bench_bare_window")
titles=("Quake 3 Glintwork" "Bare Qt window")
# What each program is started with; the bare window's size once glintwork's is known.
arguments=("" "")
probe="$build/bench/startup/libbench_map_probe.so"
for program in "${programs[@]}" "$probe"; do
    [ -e "$program" ] || { echo "$program is not built" >&2; exit 1; }
done
if [ -n "$count" ] && ! command -v valgrind >/dev/null; then
    echo "--count needs valgrind" >&2
    exit 1
fi

# A scratch home, so that glintwork starts with no settings every time and leaves none behind.
scratch="$(mktemp -d)"
xvfb=""
clean_up() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap clean_up EXIT
mkdir -m 700 "$scratch/runtime"
export HOME="$scratch" XDG_CONFIG_HOME="$scratch/.config" XDG_RUNTIME_DIR="$scratch/runtime"

# Our own X server, on a random high display number: on this shared machine other runs take the low
# numbers (xvfb-run -a starts at 99, -displayfd at 0), and a second server on the same number takes over
# its socket and lock file.
mkfifo "$scratch/display"
display=""
for attempt in 1 2 3 4 5; do
    Xvfb ":$((1000 + RANDOM % 9000))" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
    xvfb=$!
    # The server writes its number once it accepts clients; it writes nothing if the number is taken.
    if read -r -t 10 display <"$scratch/display"; then
        break
    fi
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=""
done
if [ -z "$xvfb" ]; then
    echo "Xvfb did not start after $attempt tries:" >&2
    cat "$scratch/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$display"
unset QT_QPA_PLATFORM

# Waiting and the clock without starting a process: a start-up competes for the same two cores, and a
# watcher that forks every few milliseconds would slow it. The fifo never carries data, so reading it just
# waits.
mkfifo "$scratch/tick"
exec {tick}<>"$scratch/tick"
pause() { read -r -t "$1" -u "$tick" _ || true; }
now_ns() { echo "${EPOCHREALTIME/./}000"; }

# given_up PID MESSAGE: once a start has taken 20 s (from the caller's $start), ends the program and says
# why; otherwise fails.
given_up() {
    [ $(($(now_ns) - start)) -gt 20000000000 ] || return 1
    kill "$1"
    echo "$2" >&2
}

# Starts one program and prints, in ms and kB: the time until its window is seen mapped, VmRSS then, the
# time until it asked for the map and until it sent its first image, and the processor time at each of those
# two. Returns 2 when the program could not connect to the display, which is worth another try.
measure_once() {
    local program="$1" title="$2" argument="$3" start pid mapped rss
    rm -f "$scratch/probe"
    start="$(now_ns)"
    MAP_PROBE_OUT="$scratch/probe" LD_PRELOAD="$probe" "$program" ${argument:+"$argument"} >/dev/null \
        2>"$scratch/stderr" &
    pid=$!
    # Until the program asks for its window, only look for the probe's note; then for the mapped window.
    # xdotool's own --sync waits half a second between tries, far coarser than a start-up; poll instead.
    until [ -s "$scratch/probe" ] && xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" 2>/dev/null || true
            grep -q "could not connect to display" "$scratch/stderr" && return 2
            echo "$program ended before its window was mapped; it wrote:" >&2
            cat "$scratch/stderr" >&2
            return 1
        fi
        given_up "$pid" "$program mapped no window titled '$title' within 20 s" && return 1
        pause 0.001
    done
    mapped="$(now_ns)"
    rss="$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")"
    if [ -n "${size_file:-}" ]; then
        xdotool search --onlyvisible --name "^${title}\$" getwindowgeometry 2>/dev/null |
            awk '/Geometry:/ { print $2; exit }' >"$size_file"
    fi
    # The window may be seen mapped before the program has sent its first image of it.
    local notes=()
    until mapfile -t notes <"$scratch/probe" && [ "${#notes[@]}" -ge 2 ]; do
        given_up "$pid" "$program sent no image of its window within 20 s" && return 1
        pause 0.001
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v s="$start" -v m="$mapped" -v r="$rss" '
        { at[NR] = ($1 - s) / 1e6; cpu[NR] = $2 / 1e3 }
        END { printf "%d %d %.1f %.1f %.1f %.1f\n", (m - s) / 1e6, r, at[1], at[2], cpu[1], cpu[2] }' \
        "$scratch/probe"
}

# Xvfb here turns away a few per cent of new connections at random (a bare X client shows it too), so a
# start that could not reach the display is started again, up to five times.
retries=0
measure() {
    local result status
    for attempt in 1 2 3 4 5; do
        status=0
        result="$(measure_once "$@")" || status=$?
        if [ "$status" -eq 0 ]; then
            echo "$result"
            return 0
        fi
        [ "$status" -eq 2 ] || exit 1
        retries=$((retries + 1))
    done
    echo "$1 could not connect to the display $attempt times in a row" >&2
    exit 1
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One run of each first, so that both start with their libraries in the page cache; glintwork's tells the
# size of its window.
size_file="$scratch/size"
measure "${programs[0]}" "${titles[0]}" "" >/dev/null
size_file=""
arguments[1]="$(cat "$scratch/size")"
[ -n "${arguments[1]}" ] || { echo "could not read the size of glintwork's window" >&2; exit 1; }
measure "${programs[1]}" "${titles[1]}" "${arguments[1]}" >/dev/null

# count_once PROGRAM ARGUMENT: the instructions the program runs until it sends its first image.
count_once() {
    local pid
    MAP_PROBE_END=exit LD_PRELOAD="$probe" valgrind --tool=callgrind \
        --callgrind-out-file="$scratch/callgrind.%p" "$1" ${2:+"$2"} >/dev/null 2>"$scratch/valgrind" &
    pid=$!
    wait "$pid" || true
    # A process the program forks (D-Bus may start one) reports its own count under its own number.
    sed -n "s/^==$pid== Collected : \([0-9]*\)\$/\1/p" "$scratch/valgrind"
}

if [ -n "$count" ]; then
    for ((run = 1; run <= runs; run++)); do
        for i in 0 1; do
            count_once "${programs[$i]}" "${arguments[$i]}" >>"$scratch/counts.$i"
        done
    done
    echo "Start-up until the first image, instructions counted by callgrind, median of $runs runs each (Xvfb)"
    glintwork="$(median <"$scratch/counts.0")"
    bare="$(median <"$scratch/counts.1")"
    printf '%-20s %14s\n' "glintwork" "$glintwork" "bare window" "$bare"
    awk -v g="$glintwork" -v b="$bare" 'BEGIN { printf "%-20s %14.3f\n", "glintwork / bare", g / b }'
    echo "The bare window's size: ${arguments[1]}"
    exit 0
fi

# Alternate the two programs so that a slow spell of the (shared) machine hits both alike.
for ((run = 1; run <= runs; run++)); do
    for i in 0 1; do
        measure "${programs[$i]}" "${titles[$i]}" "${arguments[$i]}" >>"$scratch/results.$i"
    done
done

# column FILE N: the Nth figure of every run.
column() {
    cut -d' ' -f"$2" "$1"
}

# Each glintwork start against the bare start right after it: the two share the machine's state of the
# moment, so the ratio of a pair is steadier than the ratio of two medians. The interval holds the median
# ratio with 95 % confidence (ranks of the sorted ratios, normal approximation of the binomial).
paired_ratio() {
    paste -d' ' <(column "$scratch/results.0" "$1") <(column "$scratch/results.1" "$1") |
        awk '$2 > 0 { print $1 / $2 }' | sort -g | awk '
            { r[NR] = $1 }
            END {
                half = 0.98 * sqrt(NR)
                low = int(NR / 2 - half + 0.5); if (low < 1) low = 1
                high = int(NR / 2 + 1 + half + 0.5); if (high > NR) high = NR
                median = (NR % 2) ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2
                printf "%.3f (%.3f to %.3f)", median, r[low], r[high]
            }'
}

names=("time until mapped (ms)" "VmRSS once mapped (kB)" "time until map asked (ms)"
    "time until first image (ms)" "CPU until map asked (ms)" "CPU until first image (ms)")
echo "Start-up, median of $runs runs each (Xvfb, $(nproc) cores)"
printf '%-30s %11s %11s %28s\n' "" "glintwork" "bare window" "glintwork / bare, by pair"
for n in 1 2 3 4 5 6; do
    printf '%-30s %11s %11s %28s\n' "${names[n - 1]}" "$(column "$scratch/results.0" "$n" | median)" \
        "$(column "$scratch/results.1" "$n" | median)" "$(paired_ratio "$n")"
done
echo "By pair: the median ratio of each glintwork start to the bare start after it, with its 95 % interval."
echo "The bare window's size: ${arguments[1]}; the machine's load when done: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "Starts repeated because the display turned the connection away: $retries"
echo "Each run, in the order of the rows above:"
for i in 0 1; do
    echo "  $(basename "${programs[$i]}"): $(tr '\n' ' ' <"$scratch/results.$i")" | tr ' ' ' '
done
