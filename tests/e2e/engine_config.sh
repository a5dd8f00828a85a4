#!/usr/bin/env bash
# The real engine is the judge of what Load Name from Game reads: it executes every config row of
# nameInConfig()'s table and its name must be the one the table gives; then it writes its own config for
# a few names, and loading that file must give the very name, and a code the game draws the same way.
# Last, Apply's size limit against the engine's command buffer: the largest config Apply leaves runs,
# one byte more does not.
# Runs Debian's ioquake3 headless in standalone mode (no game data needed); needs no X server.
# Usage: engine_config.sh PROBE (nameload_probe)
set -Eeuo pipefail

# shellcheck source=engine_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/engine_lib.sh"
PROBE=$1
engine_require
probe_setup "$PROBE" engine-config

# A game folder of its own for each run: the engine looks in fs_homepath for baseq3 and for the folder
# named by com_basegame, whose default.cfg must not be empty.
new_game() {
    GAME=$(mktemp -d "$WORK/game.XXXXXX")
    mkdir -p "$GAME/home/baseq3" "$GAME/home/standalone" "$GAME/base"
    echo "// standalone start without game data" >"$GAME/home/standalone/default.cfg"
}

# run_engine ARGS...: the engine with these commands after its start-up, its output in $GAME/engine.log.
run_engine() {
    local rc=0
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout -k 5 30 "$ENGINE" \
        +set fs_basepath "$GAME/base" +set fs_homepath "$GAME/home" +set com_basegame standalone \
        +set fs_game baseq3 +set dedicated 1 +set net_enabled 0 +set s_initsound 0 \
        "$@" +quit </dev/null >"$GAME/engine.log" 2>&1 || rc=$?
    [ "$rc" -eq 0 ] || fail "the engine ended with status $rc: $(tail -n 20 "$GAME/engine.log")"
}

# 1. Every row of the table, executed by the engine in one run (from one config, since the engine takes
# only a few commands from its command line): the name is set to a mark first, so a row that sets no
# name leaves the mark.
new_game
mark=glintwork-no-name
rows=$("$PROBE" cases "$GAME/home/baseq3") || fail "the probe could not write the rows"
count=0
while IFS='|' read -r n _ _; do
    printf 'set name "%s"\nexec %s.cfg\ncvarlist name\n' "$mark" "$n" >>"$GAME/home/baseq3/all-rows.cfg"
    count=$((count + 1))
done <<<"$rows"
[ "$count" -gt 0 ] || fail "the probe listed no rows"
run_engine +exec all-rows.cfg
# cvarlist prints a cvar as its flag letters, its name and its value in quotes.
mapfile -t listed < <(grep -aiE '^[ A-Z?]* name "' "$GAME/engine.log")
[ "${#listed[@]}" -eq "$count" ] ||
    fail "the engine listed ${#listed[@]} names for $count rows: $(tail -n 40 "$GAME/engine.log")"
failures=0
i=0
while IFS='|' read -r n expected row; do
    value=${listed[$i]#*name \"}
    value=${value%\"}
    i=$((i + 1))
    if [ "$value" = "$mark" ]; then got=-; else got=$(printf '%s' "$value" | hex); fi
    if [ "$got" = "$expected" ]; then
        echo "PASS: $row"
    else
        echo "FAIL: $row: the engine's name is $got (\"$value\"), the table says $expected" >&2
        failures=$((failures + 1))
    fi
done <<<"$rows"
[ "$failures" -eq 0 ] || fail "the engine disagreed on $failures of $count configs"

# 2. The engine writes its own config; loading it gives the name and a code that draws the same.
names=('^1Ab^7c d' '^aLetter^0Zero^9nine' 'Caret^^2x^ ^!' $'^3\xe9t\xe9 %' '^1^2^3double' '^5abcdefghijklmnopqrst')
for name in "${names[@]}"; do
    new_game
    run_engine +set name "$name"
    config="$GAME/home/baseq3/q3config.cfg"
    [ -f "$config" ] || fail "the engine wrote no config for $name"
    line=$("$PROBE" load "$config") || fail "no name loaded from the engine's config for $name: $(grep -ai name "$config")"
    IFS='|' read -r value code same <<<"$line"
    [ "$value" = "$(printf '%s' "$name" | hex)" ] || fail "loaded $value from the engine's config, it holds $(printf '%s' "$name" | hex)"
    [ "$same" = same ] || fail "the code $code does not draw like the engine's name $value"
    echo "PASS: the engine's own config for $(printf '%q' "$name") loads and gives $code"
done

# 3. Apply at the command buffer: the config it fills to the last byte the engine runs keeps every setting
# and takes the new name; where one byte more would be needed it writes nothing, and the engine would
# indeed run nothing of that file.
new_game
limits=$("$PROBE" limit "$GAME") || fail "the probe could not apply at the limit"
IFS='|' read -r _ fits_size fits_title <<<"$(sed -n 1p <<<"$limits")"
IFS='|' read -r _ over_size over_title <<<"$(sed -n 2p <<<"$limits")"
[ "$fits_title" = "Written to file" ] || fail "Apply did not write the config that fits: $limits"
[ "$over_title" = Error ] || fail "Apply did not refuse the config one byte over: $limits"
[ "$fits_size" -eq 131071 ] || fail "the config Apply filled is $fits_size bytes, not 131071"
engine_name_of() {
    cp "$1" "$GAME/home/baseq3/q3config.cfg"
    run_engine +cvarlist name
    grep -aiE '^[ A-Z?]* name "' "$GAME/engine.log" | sed 's/^[^"]*"//; s/"$//'
}
[ "$(engine_name_of "$GAME/fits/baseq3/q3config.cfg")" = "^2After" ] ||
    fail "the engine did not take the name from the $fits_size-byte config: $(tail -n 20 "$GAME/engine.log")"
! grep -aq "Cbuf_InsertText overflowed" "$GAME/engine.log" || fail "the engine overflowed on $fits_size bytes"
over="$GAME/over/baseq3/q3config.cfg"
[ "$(stat -c %s "$over")" -eq "$over_size" ] || fail "the refused config changed size"
printf '\nseta Name "^2After"\r\n' >>"$over"
[ "$(stat -c %s "$over")" -eq 131072 ] || fail "the line would not have made the config 131072 bytes"
over_name=$(engine_name_of "$over")
grep -aq "Cbuf_InsertText overflowed" "$GAME/engine.log" ||
    fail "the engine ran the 131072-byte config: its name is $over_name"
[ "$over_name" != "^2After" ] && [ "$over_name" != "^3Before" ] ||
    fail "the engine took a name from the 131072-byte config: $over_name"
echo "PASS: the engine runs the $fits_size-byte config Apply wrote and nothing of a 131072-byte one"
echo "PASS: the engine agrees on all $count configs and on its own configs"
