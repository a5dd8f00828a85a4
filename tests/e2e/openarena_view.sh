#!/usr/bin/env bash
# An OpenArena player: with only ~/.openarena there, the real window applies to OpenArena's config, and
# OpenArena's real server keeps exactly the name the program said it would, for a name with black, one
# with only black letters, one with nothing visible and sixteen characters in four colours.
# Usage: openarena_view.sh PROGRAM SCREENSHOT_DIR
# shellcheck source=e2e_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
# shellcheck source=server_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/server_lib.sh"
openarena_require
e2e_setup "$1" "$2"
export SERVER_WORK="$WORK"

config="$HOME/.openarena/baseoa/q3config.cfg"
mkdir -p "$(dirname "$config")"
printf 'seta name "Player"\n' >"$config"

start_program
declare -A predicted

type_text "RedBlk"
for cell in 1 2 3; do colour_cell "$cell" 1; done
for cell in 4 5 6; do colour_cell "$cell" 8; done
screenshot_window "$MAIN" "$SHOTS/openarena-view.png"
apply_name "^1R^1e^1d^0B^0l^0k" black "$config" "OpenArena servers"
predicted[black]=$PREDICTED

type_text "Dark"
xdotool key ctrl+shift+8
apply_name "^0D^0a^0r^0k" only-black "$config" "OpenArena servers"
predicted[only-black]=$PREDICTED

# Two coloured empty cells: two coloured spaces, nothing visible.
colour_cell 1 1
colour_cell 2 2
apply_name "^1 ^2 " nothing-visible "$config" "OpenArena servers"
[ "$PREDICTED" = "Nameless0" ] || fail "nothing visible: the program said \"$PREDICTED\""
predicted[nothing-visible]=$PREDICTED

type_text "abcdEFGHijklMNOP"
for cell in $(seq 1 16); do colour_cell "$cell" $(((cell - 1) / 4 + 1)); done
apply_name "^1abcd^2EFGH^3ijkl^4MNOP" four-runs "$config" "OpenArena servers"
predicted[four-runs]=$PREDICTED
quit_program

for name in black only-black nothing-visible four-runs; do
    kept=$(openarena_name "$WORK/$name.cfg") || fail "OpenArena's server did not run for $name"
    [ "$kept" = "${predicted[$name]}" ] ||
        fail "$name: OpenArena's server kept \"$kept\", the program said \"${predicted[$name]}\""
    echo "ok: $name kept as \"$kept\""
done
echo "PASS: OpenArena's server keeps what the program shows"
