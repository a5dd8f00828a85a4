#!/usr/bin/env bash
# Measures pastes of 10 MB, 100 MB and 1 GB held by another program (xclip) on a headless X server.
# Usage: paste.sh BENCH_PASTE [SIZES_IN_MB...]   (PASTE_REPETITIONS=3 repeats each paste)
set -Eeuo pipefail
BENCH=$1
shift
sizes=("${@:-10 100 1000}")
display=:$((100 + RANDOM % 500))
Xvfb "$display" -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; [ -z "${xclip:-}" ] || kill "$xclip" 2>/dev/null || true' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
for mb in ${sizes[*]}; do
    # A name line, then the rest of the text: letters and line breaks.
    { printf '^1Glint^7work '; head -c $((mb * 1000 * 1000)) /dev/zero | tr '\0' 'a' | fold -w 79; } |
        xclip -selection clipboard -quiet -loops 0 &
    xclip=$!
    # Served once xclip has read all of it.
    for _ in $(seq 600); do
        xclip -selection clipboard -o -t TARGETS >/dev/null 2>&1 && break
        sleep 0.2
    done
    echo "== $mb MB"
    "$BENCH"
    kill "$xclip" 2>/dev/null || true
    wait "$xclip" 2>/dev/null || true
    xclip=
done
