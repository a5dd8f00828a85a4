#!/usr/bin/env bash
# A player keeps their name in autoexec.cfg, which the game executes after q3config.cfg. Apply asks to
# write the new name there too, Yes writes both files, and the real engine then starts with the new name;
# Load Name from Game brings that name back and says which file and line it came from.
# Usage: autoexec_name.sh PROGRAM SCREENSHOT_DIR
# shellcheck source=e2e_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

# shellcheck source=engine_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/engine_lib.sh"
engine_require
e2e_setup "$1" "$2"

q3a="$HOME/.q3a"
base="$q3a/baseq3/q3config.cfg"
autoexec="$q3a/baseq3/autoexec.cfg"
mkdir -p "$q3a/baseq3" "$q3a/standalone" "$WORK/base"
printf 'seta name "Main"\r\n' >"$base"
printf '// my own settings\nseta name "FromAutoexec"\n' >"$autoexec"
echo "// standalone start without game data" >"$q3a/standalone/default.cfg"

# engine_name: the name the real engine starts with from these configs (baseq3 played as the mod of a
# base game without game data, so that it needs none); its log in $WORK/engine.log.
engine_name() {
    local line
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout -k 5 30 "$ENGINE" \
        +set fs_basepath "$WORK/base" +set fs_homepath "$q3a" +set com_basegame standalone \
        +set fs_game baseq3 +set dedicated 1 +set net_enabled 0 +set s_initsound 0 +cvarlist name +quit \
        </dev/null >"$WORK/engine.log" 2>&1 || fail "the engine failed: $(grep -av '^GL_' "$WORK/engine.log" | tail -n 20)"
    grep -aq '^execing autoexec.cfg' "$WORK/engine.log" || fail "the engine did not execute autoexec.cfg"
    line=$(grep -aiE '^[ A-Z?]* name "' "$WORK/engine.log") || fail "the engine listed no name"
    line=${line#*name \"}
    printf '%s\n' "${line%\"}"
}

# The engine's own copy of the configs: it rewrites q3config.cfg when it quits.
engine_start_name() {
    local saved="$WORK/saved"
    rm -rf "$saved"
    cp -r "$q3a/baseq3" "$saved"
    engine_name
    rm -rf "$q3a/baseq3"
    mv "$saved" "$q3a/baseq3"
}

[ "$(engine_start_name)" = FromAutoexec ] || fail "before Apply the engine does not start as FromAutoexec"

start_program
type_text "New"
xdotool key ctrl+shift+1
click_apply
wait_window "Another config sets your name"
screenshot_window "$WINDOW_ID" "$SHOTS/autoexec-question.png"
expect_box "Another config sets your name" \
    "autoexec.cfg sets your name to FromAutoexec after q3config.cfg, so the game starts with that name. Write the new name at the end of autoexec.cfg too?" \
    Return
expect_box "Written to file" \
    "Name code was ^1N^1e^1w. This was written successfully to the files $base and $autoexec." Return
tail -n 1 "$autoexec" | grep -aqF 'seta Name "^1N^1e^1w"' || fail "autoexec.cfg did not get the name: $(cat "$autoexec")"
started=$(engine_start_name)
[ "$started" = "^1N^1e^1w" ] || fail "after Apply the engine starts as $started"

# Load brings back the name the game starts with, and says where it came from.
focus "$MAIN"
xdotool key F2
xdotool key ctrl+o
expect_box "Load Name from Game" "Loaded from autoexec.cfg, line 4." Return
expect_code "^1N^1e^1w"
quit_program
echo "PASS: the engine starts with the name Apply wrote after autoexec.cfg's, and Load says where it is"
