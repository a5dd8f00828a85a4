#!/usr/bin/env bash
# Real mouse drags of swatches: onto a cell it colours that cell, onto the logo it colours every filled
# cell and leaves empty ones as they were. The result is read back through Code and the clipboard.
# A click on the logo, which is no drop, opens the about window.
# Usage: swatch_drag.sh PROGRAM SCREENSHOT_DIR
# shellcheck source=e2e_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$1" "$2"

start_program
type_text "ab"
drop_on_cell "$RED" 1
expect_code "^1ab"

# Char4 is empty: it keeps dark blue through the logo drop and becomes a coloured space; Char3, empty
# and uncoloured, leaves no gap.
drop_on_cell "$DARK_BLUE" 4
drop_on_logo "$GREEN"
expect_code "^2a^2b^4 "

# A plain click on the logo, unlike a drop, opens the about window.
click_logo
wait_window "About Quake 3 Glintwork Creator..."
about=$WINDOW_ID
focus "$about"
xdotool key Return
wait_gone "About Quake 3 Glintwork Creator..." "$about"

quit_program
echo "PASS: swatch drag"
