#!/usr/bin/env bash
# The colour keys are the digit row's own keys on French (AZERTY) and German layouts too: Ctrl with the
# key that carries "1" colours the character just typed, Ctrl+Shift with it colours the whole name; the
# cell menu's colour entries answer the same keys. Skipped, and said so, only where Debian's
# x11-xkb-utils (setxkbmap, xkbcomp) is not installed.
# Usage: keyboard_layouts.sh PROGRAM SCREENSHOT_DIR
# shellcheck source=e2e_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
for tool in setxkbmap xkbcomp; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (Debian's x11-xkb-utils)" >&2
        exit 77
    fi
done
e2e_setup "$1" "$2"

# The keysym that the key which carries "1" types without Shift, as the server's keymap has it now. The
# dump spreads a key over several lines.
digit_one_keysym() {
    xkbcomp -xkb "$DISPLAY" "$WORK/keymap.xkb" 2>/dev/null || return 0
    # "key <AE01> { [ 1, exclam ] };" or, over lines, "symbols[Group1]= [ ampersand, 1, ... ]".
    awk '/key <AE01>/ { inside = 1 }
         inside && /(\{|=)[ \t]*\[/ { sub(/^.*(\{|=)[ \t]*\[[ \t]*/, ""); sub(/[ \t]*[,\]].*$/, ""); print; exit }' \
        "$WORK/keymap.xkb"
}

# use_layout LAYOUT KEYSYM: switches the X server's layout; the key that carries "1" must then type KEYSYM.
use_layout() {
    setxkbmap "$1" || fail "setxkbmap $1 failed"
    local keysym
    keysym=$(digit_one_keysym)
    [ "$keysym" = "$2" ] || fail "after setxkbmap $1 the key that carries \"1\" types \"$keysym\", not \"$2\""
}

menu_open() {
    [ -n "$(other_windows)" ]
}

# colour_from_cell_menu CELL KEY: the cell's context menu (Shift+F10), then KEY.
colour_from_cell_menu() {
    local x y
    read -r x y < <(cell_point "$1")
    click_at "$x" "$y"
    xdotool key shift+F10
    wait_for "the cell's menu did not open" menu_open
    xdotool key "$2"
    wait_for "the cell's menu stayed open" no_popup
}

# French: the digit row types & é " ' ( without Shift, and the digits with it.
use_layout fr ampersand
start_program
type_text "Ab"
xdotool key ctrl+ampersand # the key that carries "1": the "b" just typed turns red
expect_code "A^1b"
xdotool key ctrl+shift+1 # Ctrl+Shift and the key that carries "1": the whole name red
xdotool key ctrl+shift+3
expect_code "^3A^3b"
colour_from_cell_menu 1 apostrophe # the key that carries "4"
expect_code "^4A^3b"
quit_program
# The layout outlives the program that used it.
[ "$(digit_one_keysym)" = ampersand ] || fail "the French layout did not outlast the program"

# German: the row types digits, and with Shift ! " § $ %.
use_layout de 1
start_program
type_text "Zy"
xdotool key ctrl+4
expect_code "Z^4y"
xdotool key ctrl+shift+5
expect_code "^5Z^5y"
colour_from_cell_menu 2 2
expect_code "^5Z^2y"
quit_program
echo "PASS: the colour keys and the cell menu's colours on French and German layouts"
