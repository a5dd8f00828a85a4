#!/usr/bin/env bash
# The game engine itself reads the config that Apply wrote: its "name" variable must be exactly the code
# that the Code box shows. Runs ioquake3 headless, in standalone mode (no game data needed), on a copy
# of the config, since the engine rewrites its config when it quits.
# Usage: engine_name.sh PROGRAM SCREENSHOT_DIR
# shellcheck source=e2e_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

# shellcheck source=engine_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/engine_lib.sh"
engine_require
e2e_setup "$1" "$2"

# An earlier name on a last line without a line end: the engine takes the appended name only if the
# line feed before it ends that line.
config="$HOME/.q3a/baseq3/q3config.cfg"
mkdir -p "$(dirname "$config")"
printf 'unbindall\r\nseta name "UnnamedPlayer"' >"$config"

# A space typed between two characters, an uncoloured character, and an empty coloured cell after a
# gap: the engine has to keep every space of the code.
start_program
type_text "Q3 x"
drop_on_cell "$YELLOW" 1
drop_on_cell "$PURPLE" 4
drop_on_cell "$BLACK" 6
code="^3Q3 ^6x^8 "
expect_code "$code"

click_apply
# A server drops the black code; the player is asked and writes it all the same.
expect_box "Servers change this name" \
    "Servers will show this name as ^3Q3 ^6x  (black shows as the colour before it). Write it anyway?" alt+y
expect_box "Written to file" \
    "Name code was $code. This was written successfully to file $HOME/.q3a/baseq3/q3config.cfg." Return
cp "$config" "$WORK/first.cfg"

# A pasted line break must not reach the config: the engine ends a command at a line break even inside
# quotes, so the rest of the paste would run as a command.
focus "$MAIN"
xdotool key F2
printf '\necho INJECTED\n' | xclip -selection clipboard
type_text "a"
xdotool key ctrl+v
expect_box "Paste" "2 characters the game cannot show were left out: 2 line breaks." Return
drop_on_cell "$RED" 1
pasted="^1aecho INJECTED"
expect_code "$pasted"
click_apply
expect_box "Written to file" \
    "Name code was $pasted. This was written successfully to file $HOME/.q3a/baseq3/q3config.cfg." Return
quit_program

# The engine looks in fs_homepath for baseq3 (which it executes q3config.cfg from) and for the folder
# named by com_basegame, whose default.cfg must exist and must not be empty.
game="$WORK/game"
mkdir -p "$game/home/baseq3" "$game/home/standalone" "$game/base"
echo "// standalone start without game data" >"$game/home/standalone/default.cfg"

# engine_name CONFIG EXPECTED: the engine's name after it read this config.
engine_name() {
    local rc=0 line value
    cp "$1" "$game/home/baseq3/q3config.cfg"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout -k 5 20 "$ENGINE" \
        +set fs_basepath "$game/base" +set fs_homepath "$game/home" +set com_basegame standalone \
        +set fs_game baseq3 +set dedicated 1 +set net_enabled 0 +set s_initsound 0 +set cl_renderer opengl1 \
        +cvarlist name +quit >"$WORK/engine.log" 2>&1 || rc=$?
    [ "$rc" -eq 0 ] || fail "the engine ended with status $rc: $(cat "$WORK/engine.log")"
    ! grep -aqx INJECTED "$WORK/engine.log" || fail "the engine ran a command from the name: $(cat "$WORK/engine.log")"
    # cvarlist prints a cvar as its flag letters, its name as the config first spelled it, and its value
    # in quotes.
    line=$(grep -aiE '^[ A-Z?]* name "' "$WORK/engine.log") || fail "the engine listed no name: $(cat "$WORK/engine.log")"
    [ "$(printf '%s\n' "$line" | wc -l)" -eq 1 ] || fail "the engine listed more than one name: $line"
    value=${line#*\"}
    value=${value%\"}
    [ "$value" = "$2" ] || fail "the engine's name is \"$value\", the Code box showed \"$2\""
}

engine_name "$WORK/first.cfg" "$code"
engine_name "$config" "$pasted"
echo "PASS: engine reads the name, and a pasted line break runs nothing"
