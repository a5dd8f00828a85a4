#!/usr/bin/env bash
# The real window applies names and the real baseq3 server keeps exactly what the program said it would:
# the code itself when Apply asked nothing, or the name its "Servers change this name" question showed.
# Usage: server_view.sh PROGRAM SCREENSHOT_DIR
# shellcheck source=e2e_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
# shellcheck source=server_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/server_lib.sh"
server_require
e2e_setup "$1" "$2"
export SERVER_WORK="$WORK"

config="$HOME/.q3a/baseq3/q3config.cfg"
mkdir -p "$(dirname "$config")"
printf 'seta name "UnnamedPlayer"\r\n' >"$config"

start_program
declare -A predicted

# Sixteen characters in four runs of colour: 48 bytes as plain code, so the best code goes out.
type_text "abcdEFGHijklMNOP"
for cell in $(seq 1 16); do colour_cell "$cell" $(((cell - 1) / 4 + 1)); done
screenshot_window "$MAIN" "$SHOTS/server-view-four-runs.png"
apply_name "^1abcd^2EFGH^3ijkl^4MNOP" four-runs "$config"
[ "$PREDICTED" = "^1abcd^2EFGH^3ijkl^4MNOP" ] || fail "four runs: Apply asked about a name that fits"
predicted[four-runs]=$PREDICTED

# A sixteen-colour rainbow: no code can be left out, so Apply writes what a server keeps, cut clean.
type_text "ABCDEFGHIJKLMNOP"
for cell in $(seq 1 16); do colour_cell "$cell" $(((cell - 1) % 7 + 1)); done
apply_name "^1A^2B^3C^4D^5E^6F^7G^1H^2I^3J^4K" rainbow "$config"
predicted[rainbow]=$PREDICTED

# A black character: its code is removed.
type_text "Dark"
colour_cell 1 8
for cell in 2 3 4; do colour_cell "$cell" 1; done
apply_name "^8D^1a^1r^1k" black "$config"
predicted[black]=$PREDICTED

# An accented letter, pasted: a server shows it as ".".
printf 'h' | xclip -selection clipboard
xdotool key ctrl+v
printf '\xc3\xa9' | xclip -selection clipboard
xdotool key ctrl+v
type_text "llo"
apply_name "héllo" accented "$config"
predicted[accented]=$PREDICTED

# Leading spaces before the first colour code would be dropped: the code goes before them instead.
type_text "  Ab"
colour_cell 3 1
apply_name "^1  Ab" leading-spaces "$config"
[ "$PREDICTED" = "^1  Ab" ] || fail "leading spaces: Apply asked about a name the server keeps whole"
predicted[leading-spaces]=$PREDICTED

# A typed caret before a black letter: as composed, the server would pair them once it removed the black
# code and show UnnamedPlayer; a red code between keeps both.
type_text "^x"
colour_cell 1 1
colour_cell 2 8
screenshot_window "$MAIN" "$SHOTS/server-view-caret-before-black.png"
apply_name "^1^^1^8x" caret-before-black "$config"
[ "$PREDICTED" = "^1^^1x" ] || fail "caret before black: the program said \"$PREDICTED\""
predicted[caret-before-black]=$PREDICTED
quit_program

for name in four-runs rainbow black accented leading-spaces caret-before-black; do
    kept=$(server_name "$WORK/$name.cfg") || fail "the server did not run for $name"
    [ "$kept" = "${predicted[$name]}" ] ||
        fail "$name: the server kept \"$kept\", the program said \"${predicted[$name]}\""
    echo "ok: $name kept as \"$kept\""
done
echo "PASS: the server keeps what the program shows"
