#!/usr/bin/env bash
# A player brings in the name their game has, tries a colour and takes it back, pastes a friend's
# coloured code, clears by mistake and takes that back too. The config is the one the game engine wrote
# itself where Debian's ioquake3 is installed, else one in the engine's own form; loading never writes it.
# Usage: load_paste_undo.sh PROGRAM SCREENSHOT_DIR
# shellcheck source=e2e_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$1" "$2"

# shellcheck source=engine_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/engine_lib.sh"
loaded="^1Gl^3int ^5x"
q3a="$HOME/.q3a"
config="$q3a/baseq3/q3config.cfg"
mkdir -p "$q3a/baseq3" "$q3a/standalone" "$WORK/base"
if [ -x "$ENGINE" ]; then
    echo "// standalone start without game data" >"$q3a/standalone/default.cfg"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout -k 5 30 "$ENGINE" \
        +set fs_basepath "$WORK/base" +set fs_homepath "$q3a" +set com_basegame standalone \
        +set fs_game baseq3 +set dedicated 1 +set net_enabled 0 +set name "$loaded" +quit \
        </dev/null >"$WORK/engine.log" 2>&1 || fail "the engine could not write its config: $(tail "$WORK/engine.log")"
    grep -aqF "seta name \"$loaded\"" "$config" || fail "the engine's config lacks the name: $(cat "$config")"
else
    echo "the engine is not installed: using a config in its form" >&2
    printf 'unbindall\nseta name "%s"\nseta sensitivity "5"\n' "$loaded" >"$config"
fi
cp "$config" "$WORK/before.cfg"

start_program
# 1. File, Load Name from Game, by its access key.
open_menu File
xdotool key g
sleep 0.5
screenshot_window "$MAIN" "$SHOTS/loaded-name.png"
# 2. Another colour for the second character.
drop_on_cell "$GREEN" 2
expect_code "^1G^2l^3int ^5x"
# 3. Taken back: Code gives the loaded code again.
xdotool key ctrl+z
expect_code "$loaded"
cmp "$config" "$WORK/before.cfg" || fail "loading changed the config"

# 4. A coloured code pasted into the first cell fills the cells from there on.
printf '%s' '^2Pa^6ste' | xclip -selection clipboard
read -r x y < <(cell_point 1)
click_at "$x" "$y"
xdotool key ctrl+v
pasted="^2Pa^6ste ^5x"
expect_code "$pasted"
# 5. Clear (by mouse: its access key clicks a moment later, and a key pressed meanwhile would come
# first), 6. undone: the pasted name is back.
read -r x y < <(client_point $((402 + 36)) $((111 + 11)))
click_at "$x" "$y"
xdotool key ctrl+z
expect_code "$pasted"
xdotool key ctrl+shift+z
focus "$MAIN"
xdotool key ctrl+z
screenshot_window "$MAIN" "$SHOTS/pasted-name.png"
expect_code "$pasted"

# The middle button pastes the selection the same way, here into the first empty cell.
printf '%s' '^4Mid' | xclip -selection primary
read -r x y < <(cell_point 8)
xdotool mousemove "$x" "$y" click 2
expect_code "$pasted^4Mid"

quit_program
cmp "$config" "$WORK/before.cfg" || fail "the config changed"
echo "PASS: load, paste, undo"
