#!/usr/bin/env bash
# A FIFO in place of the settings file: the window still maps and answers, Apply writes with the default
# game folder, and the first favourite moves the FIFO aside, says so and starts a new settings file.
# Usage: settings_files.sh PROGRAM SCREENSHOT_DIR
# shellcheck source=e2e_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$1" "$2"

config="$HOME/.q3a/baseq3/q3config.cfg"
mkdir -p "$(dirname "$SETTINGS")" "$(dirname "$config")"
: >"$config"
mkfifo "$SETTINGS"

start_program
type_text "Q"
colour_cell 1 1
click_apply
expect_box "Written to file" "Name code was ^1Q. This was written successfully to file $config." Return

focus "$MAIN"
open_menu Favorites
xdotool key a
expect_box "Damaged settings" "The settings file $SETTINGS was not read: it is larger than 1,048,576 bytes, \
or not a file at all, and no settings of this program are that large. It has been moved, as it was, to \
$SETTINGS.damaged, and a new settings file was started." Return
wait_settings "Fav1col=Q"
[ -p "$SETTINGS.damaged" ] || fail "the FIFO was not kept as it was: $(ls -l "$(dirname "$SETTINGS")")"
quit_program
echo "PASS: a FIFO in place of the settings file blocks nothing and is moved aside"
