#!/usr/bin/env bash
# The real engine is the judge of the game's start: for every root folder of the start table it executes
# the configs along its search path, and the files it says it executes ("execing ...") and the name it
# starts with must be the ones gameStart() predicts; where the model says the configs never end, the
# engine must still be executing them when it is stopped.
# Runs Debian's ioquake3 headless in standalone mode (no game data needed); needs no X server.
# Usage: engine_start.sh PROBE (gamestart_probe)
set -Eeuo pipefail

# shellcheck source=engine_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/engine_lib.sh"
PROBE=$1
engine_require
probe_setup "$PROBE" engine-start

rows=$("$PROBE" "$WORK/roots") || fail "the probe could not write the roots"
failures=0
count=0
while IFS='|' read -r n mod expected executed row; do
    count=$((count + 1))
    # The engine without game data plays "standalone" as its base game: the root's baseq3 goes there, a
    # mod's folder keeps its name.
    game="$WORK/game$n"
    mkdir -p "$game/base" "$game/home"
    for folder in "$WORK/roots/$n"/*/; do
        name=$(basename "$folder")
        [ "$name" = baseq3 ] && target=standalone || target=$name
        cp -r "$folder" "$game/home/$target"
    done
    args=(+set fs_basepath "$game/base" +set fs_homepath "$game/home" +set com_basegame standalone)
    [ "$mod" = - ] || args+=(+set fs_game "$mod")
    # A loop the engine ends by overflow runs 131,040 rounds first: room for a busy machine.
    seconds=90
    [ "$expected" = loop ] && seconds=8
    rc=0
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout -k 5 "$seconds" "$ENGINE" "${args[@]}" \
        +set dedicated 1 +set net_enabled 0 +set s_initsound 0 +cvarlist name +quit \
        </dev/null >"$game/engine.log" 2>&1 || rc=$?
    if [ "$expected" = loop ]; then
        loops=$(grep -ac '^execing ' "$game/engine.log" || true)
        # The engine goes on until it is stopped or, on a fast machine, until its buffer gives out after
        # some hundred thousand rounds; either way far beyond the rounds the model runs before it stops.
        if { [ "$rc" -eq 124 ] || [ "$rc" -eq 0 ]; } && [ "$loops" -gt 1000 ]; then
            echo "PASS: $row (status $rc after ${seconds}s, $loops times)"
        else
            echo "FAIL: $row: the engine ended with status $rc after executing configs $loops times" >&2
            failures=$((failures + 1))
        fi
        continue
    fi
    [ "$rc" -eq 0 ] || fail "$row: the engine ended with status $rc: $(grep -av '^GL_' "$game/engine.log" | tail -n 20)"
    # The engine names a file as exec was given it; it reads "\" as "/".
    got_executed=$(sed -n 's/^execing \(.*\)$/\1/p' "$game/engine.log" | tr '\\' / | paste -sd, -)
    line=$(grep -aiE '^[ A-Z?]* name "' "$game/engine.log") || fail "$row: the engine listed no name"
    value=${line#*name \"}
    value=${value%\"}
    got=$(printf '%s' "$value" | hex)
    if [ "$got" = "$expected" ] && [ "$got_executed" = "$executed" ]; then
        echo "PASS: $row"
    else
        echo "FAIL: $row: the engine starts as \"$value\" ($got) after executing $got_executed;" \
            "the model says $expected after $executed" >&2
        failures=$((failures + 1))
    fi
done <<<"$rows"
[ "$count" -gt 0 ] || fail "the probe listed no roots"
[ "$failures" -eq 0 ] || fail "the engine disagreed on $failures of $count roots"
echo "PASS: the engine agrees with the model on all $count roots"
