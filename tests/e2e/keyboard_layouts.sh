#!/usr/bin/env bash
# The colour keys are the digit row's own keys on French (AZERTY) and German layouts too: Ctrl with the
# key that carries "1" colours the character just typed, Ctrl+Shift with it colours the whole name.
# Skipped, and said so, only where the X server refuses to change its layout.
# Usage: keyboard_layouts.sh PROGRAM SCREENSHOT_DIR
# shellcheck source=e2e_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$1" "$2"
for tool in setxkbmap xkbcomp; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# use_layout LAYOUT KEYSYM: switches the X server's layout; the key that carries "1" must then type KEYSYM.
use_layout() {
    setxkbmap "$1" || fail "setxkbmap $1 failed"
    if ! xkbcomp -xkb "$DISPLAY" - 2>/dev/null | grep -q "key <AE01> *{ *\[ *$2,"; then
        echo "SKIP: this X server keeps its layout after setxkbmap $1" >&2
        exit 77
    fi
}

# French: the digit row types & é " ' ( without Shift, and the digits with it.
use_layout fr ampersand
start_program
type_text "Ab"
xdotool key ctrl+ampersand # the key that carries "1": the "b" just typed turns red
expect_code "A^1b"
xdotool key ctrl+shift+1 # Ctrl+Shift and the key that carries "1": the whole name red
xdotool key ctrl+shift+3
expect_code "^3Ab"
quit_program

# German: the row types digits, and with Shift ! " § $ %.
use_layout de 1
start_program
type_text "Zy"
xdotool key ctrl+4
expect_code "Z^4y"
xdotool key ctrl+shift+5
expect_code "^5Zy"
quit_program
echo "PASS: the colour keys on French and German layouts"
