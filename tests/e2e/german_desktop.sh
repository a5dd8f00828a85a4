#!/usr/bin/env bash
# On a German desktop the program speaks German, and so do Qt's own buttons: the File menu is "&Datei"
# (Alt+D) with "&Beenden", the Code question is a German box whose buttons are "&Ja" and "&Nein", and
# the answer is told in German. None of those keys would do anything in the English program.
# Usage: german_desktop.sh PROGRAM SCREENSHOT_DIR
# shellcheck source=e2e_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$1" "$2"
locale -a | grep -qix 'de_DE.utf8' || fail "the de_DE.UTF-8 locale is not installed (scripts/test makes it)"
export LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8
unset LANGUAGE

start_program
type_text "Q"
xdotool key ctrl+shift+1
sleep 0.3
screenshot_window "$MAIN" "$SHOTS/main-window-de.png"

xdotool key alt+o
wait_window "Code des farbigen Namens"
box_text "$WINDOW_ID"
[ "$BOX_TEXT" = "Dein Namenscode lautet ^1Q. Soll er in die Zwischenablage kopiert werden?" ] ||
    fail "the question says \"$BOX_TEXT\""
question=$WINDOW_ID
screenshot_window "$question" "$SHOTS/code-question-de.png"
focus "$question"
xdotool key alt+j
wait_gone "Code des farbigen Namens" "$question"
expect_box "Code des farbigen Namens" "Der Name ^1Q wurde in die Zwischenablage kopiert." Return
read_clipboard
[ "$CLIPBOARD" = "^1Q" ] || fail "clipboard holds \"$CLIPBOARD\", expected \"^1Q\""

focus "$MAIN"
xdotool key alt+d
wait_popup
[ "$POPUP_X" -lt 20 ] || fail "Alt+D opened a menu at $POPUP_X, not the File menu"
xdotool key b
expect_exit
echo "PASS: german_desktop"
