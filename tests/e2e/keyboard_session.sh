#!/usr/bin/env bash
# A player who never touches the mouse: type a name and correct it with Backspace, colour it with
# Ctrl+digit, Ctrl+Shift+digit and a cell's context menu (the Menu key), copy its code, Apply it with its
# access key, keep it as a favourite, clear and recall it through the menus.
# Usage: keyboard_session.sh PROGRAM SCREENSHOT_DIR
# shellcheck source=e2e_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$1" "$2"

config="$HOME/.q3a/baseq3/q3config.cfg"
mkdir -p "$(dirname "$config")"
printf 'seta name "UnnamedPlayer"\r\n' >"$config"
cp "$config" "$WORK/expected.cfg"

# wait_context_menu: waits for a window of the program other than the main window (the cell's menu).
wait_context_menu() {
    wait_for "no context menu within ${WAIT_SECONDS}s" find_context_menu
}

find_context_menu() {
    local id
    for id in $(timeout -k 1 5 xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
        [ "$id" = "$MAIN" ] || { CONTEXT_MENU=$id; return 0; }
    done
    return 1
}

# Code, then Yes and OK by keyboard; the code must end up on the clipboard.
code_by_keyboard() {
    local box
    focus "$MAIN"
    xdotool key alt+o
    wait_window "Coloured Name Code"
    box=$WINDOW_ID
    focus "$box"
    xdotool key Return
    wait_gone "Coloured Name Code" "$box"
    wait_window "Coloured Name Code"
    box=$WINDOW_ID
    focus "$box"
    xdotool key Return
    wait_gone "Coloured Name Code" "$box"
    read_clipboard
    [ "$CLIPBOARD" = "$1" ] || fail "clipboard holds \"$CLIPBOARD\", expected \"$1\""
    focus "$MAIN"
}

start_program
# A slip, put right: Backspace in the empty sixth cell takes the "z" and goes back to it.
type_text "Glinz"
xdotool key BackSpace
type_text "t"
# With Shift, a US layout sends "#" for the key that carries "3": the shortcut must still be Ctrl+Shift+3.
xdotool key ctrl+shift+3
xdotool key Home ctrl+1 Right
xdotool key Menu
wait_context_menu
screenshot_window "$CONTEXT_MENU" "$SHOTS/keyboard-cell-menu.png"
xdotool key 5
screenshot_window "$MAIN" "$SHOTS/keyboard-main-window.png"
code="^1G^5l^3i^3n^3t"
code_by_keyboard "$code"

focus "$MAIN"
xdotool key alt+l
wait_window "Written to file"
box=$WINDOW_ID
focus "$box"
xdotool key Return
wait_gone "Written to file" "$box"
printf '\nseta Name "%s"\r\n' "$code" >>"$WORK/expected.cfg"
cmp "$config" "$WORK/expected.cfg" || fail "q3config.cfg holds other bytes than expected: $(od -c "$config")"

focus "$MAIN"
open_menu Favorites
xdotool key a
wait_settings 'Fav1col=Glint' "Fav1str=$code"

focus "$MAIN"
xdotool key alt+c
open_menu Favorites
# From "Add to Faves..." past "Organise Faves" to the first favourite.
xdotool key Down Down Return
code_by_keyboard "$code"

# The sixteenth character sends the focus on to Browse, and Ctrl+1 there still colours it.
focus "$MAIN"
xdotool key F2
type_text "ABCDEFGHIJKLMNOP"
xdotool key ctrl+1
code_by_keyboard "ABCDEFGHIJKLMNO^1P"

quit_program
echo "PASS: keyboard session"
