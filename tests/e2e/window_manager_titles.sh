#!/usr/bin/env bash
# Under an X11 window manager (openbox) a window narrower than its title is widened until the title shows
# whole in the manager's title bar, as it is on Wayland; the main window, whose title fits, keeps its width.
# Skipped (77) where Debian's openbox is not installed.
# Usage: window_manager_titles.sh PROGRAM SCREENSHOT_DIR
# shellcheck source=e2e_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
if ! command -v openbox >/dev/null; then
    echo "openbox is not installed: skipped" >&2
    exit 77
fi
e2e_setup "$1" "$2"

openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
WM_PID=$!
# openbox owns the screen once it has set the root window's _NET_SUPPORTING_WM_CHECK.
wait_for "openbox did not start" eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'

# The menu bar's measuring in start_program reads positions that a window manager's frames change.
setsid "$PROGRAM" >"$WORK/program.log" 2>&1 &
APP_PID=$!
wait_window "$MAIN_TITLE"
MAIN=$WINDOW_ID

# open_by KEYS TITLE: presses the keys in the main window until a window with this title shows (a key
# pressed before the window has the keyboard is lost).
open_by() {
    local keys=$1 title=$2 deadline=$((SECONDS + WAIT_SECONDS))
    until [ -n "$(windows_titled "$title")" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$keys opened no window \"$title\""
        focus "$MAIN"
        xdotool key Escape
        # shellcheck disable=SC2086
        xdotool key $keys
        sleep 1
    done
}

# Each window as its title needs: wider than its own design where the title is longer than that.
check_widened() {
    local title=$1 design=$2 shot=$3
    wait_window "$title"
    local id=$WINDOW_ID
    wait_for "\"$title\" was not widened beyond $design pixels" widened "$id" "$design"
    screenshot_frame "$id" "$SHOTS/$shot"
    focus "$id"
    xdotool key Escape
    wait_gone "$title" "$id"
    focus "$MAIN"
}

widened() {
    window_geometry "$1"
    [ "$WIN_WIDTH" -gt "$2" ]
}

# The window with openbox's frame around it, title bar included.
screenshot_frame() {
    local frame
    frame=$(xwininfo -id "$1" -children 2>/dev/null | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    window_geometry "$frame"
    scrot -o -a "$WIN_X,$WIN_Y,$WIN_WIDTH,$WIN_HEIGHT" "$2" || fail "could not take a screenshot"
}

open_by "alt+h b" "About Quake 3 Glintwork Creator..."
check_widened "About Quake 3 Glintwork Creator..." 316 window-manager-about.png
open_by "alt+a n" "Organise Favourites..."
check_widened "Organise Favourites..." 176 window-manager-organise.png

window_geometry "$MAIN"
[ "$WIN_WIDTH" -eq "$CLIENT_WIDTH" ] || fail "the main window is $WIN_WIDTH pixels wide, not $CLIENT_WIDTH"
kill "$WM_PID" 2>/dev/null || true
