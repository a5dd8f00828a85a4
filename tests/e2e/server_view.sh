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

# colour_cell CELL DIGIT: the cell's colour from the keyboard.
colour_cell() {
    local x y
    read -r x y < <(cell_point "$1")
    click_at "$x" "$y"
    xdotool key "ctrl+$2"
}

# window_of_either TITLE1 TITLE2: waits until a window with one of the titles shows; sets WINDOW_ID and
# WINDOW_TITLE.
window_of_either() {
    wait_for "neither \"$1\" nor \"$2\" showed" find_either "$1" "$2"
}

find_either() {
    local ids
    answer_running_game "$1"
    for WINDOW_TITLE in "$1" "$2"; do
        ids=$(windows_titled "$WINDOW_TITLE")
        [ -z "$ids" ] || { WINDOW_ID=${ids%%$'\n'*}; return 0; }
    done
    return 1
}

# apply_name CODE NAME: Apply with the keyboard; answers Yes when servers change the name and sets
# PREDICTED to the name the program says a server keeps. Keeps a copy of the config as NAME.cfg.
apply_name() {
    focus "$MAIN"
    xdotool key alt+l
    window_of_either "Servers change this name" "Written to file"
    PREDICTED=$1
    if [ "$WINDOW_TITLE" = "Servers change this name" ]; then
        local box=$WINDOW_ID
        focus "$box"
        box_text "$box"
        PREDICTED=${BOX_TEXT#Servers will show this name as }
        PREDICTED=${PREDICTED% (*}
        focus "$box"
        xdotool key alt+y
        wait_gone "Servers change this name" "$box"
    fi
    expect_box "Written to file" "Name code was $1. This was written successfully to file $config" Return
    cp "$config" "$WORK/$2.cfg"
    focus "$MAIN"
    xdotool key F2
}

start_program
declare -A predicted

# Sixteen characters in four runs of colour: 48 bytes as plain code, so the shortest code goes out.
type_text "abcdEFGHijklMNOP"
for cell in $(seq 1 16); do colour_cell "$cell" $(((cell - 1) / 4 + 1)); done
screenshot_window "$MAIN" "$SHOTS/server-view-four-runs.png"
apply_name "^1abcd^2EFGH^3ijkl^4MNOP" four-runs
[ "$PREDICTED" = "^1abcd^2EFGH^3ijkl^4MNOP" ] || fail "four runs: Apply asked about a name that fits"
predicted[four-runs]=$PREDICTED

# A sixteen-colour rainbow: no code can be left out, so a server cuts it.
type_text "ABCDEFGHIJKLMNOP"
for cell in $(seq 1 16); do colour_cell "$cell" $(((cell - 1) % 7 + 1)); done
apply_name "^1A^2B^3C^4D^5E^6F^7G^1H^2I^3J^4K^5L^6M^7N^1O^2P" rainbow
predicted[rainbow]=$PREDICTED

# A black character: its code is removed.
type_text "Dark"
colour_cell 1 8
for cell in 2 3 4; do colour_cell "$cell" 1; done
apply_name "^8D^1a^1r^1k" black
predicted[black]=$PREDICTED

# An accented letter, pasted: a server shows it as ".".
printf 'h' | xclip -selection clipboard
xdotool key ctrl+v
printf '\xc3\xa9' | xclip -selection clipboard
xdotool key ctrl+v
type_text "llo"
apply_name "héllo" accented
predicted[accented]=$PREDICTED

# Leading spaces before the first colour code are dropped.
type_text "  Ab"
colour_cell 3 1
apply_name "  ^1Ab" leading-spaces
predicted[leading-spaces]=$PREDICTED
quit_program

for name in four-runs rainbow black accented leading-spaces; do
    kept=$(server_name "$WORK/$name.cfg") || fail "the server did not run for $name"
    [ "$kept" = "${predicted[$name]}" ] ||
        fail "$name: the server kept \"$kept\", the program said \"${predicted[$name]}\""
    echo "ok: $name kept as \"$kept\""
done
echo "PASS: the server keeps what the program shows"
