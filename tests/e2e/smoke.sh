#!/usr/bin/env bash
# The program starts on a real X server with its icon, takes a typed character, is photographed and ends
# cleanly through File, Exit.
# Usage: smoke.sh PROGRAM SCREENSHOT_DIR
# shellcheck source=e2e_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$1" "$2"

start_program
# The desktop entry's StartupWMClass must name the window's X11 class.
xdotool search --class '^glintwork$' | grep -qx "$MAIN" || fail "the main window's WM_CLASS class is not glintwork"
type_text "Q"
sleep 0.3
# The icon is set once the window is up; the window manager still gets every size of it.
icon="$(xprop -id "$MAIN" _NET_WM_ICON)"
for size in 32 48 64 128; do
    grep -q "Icon ($size x $size)" <<<"$icon" || fail "the window icon lacks its ${size}x$size bitmap"
done
screenshot_window "$MAIN" "$SHOTS/main-window.png"
# A PNG's width and height are the big-endian words at bytes 16 and 20.
read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$SHOTS/main-window.png")
if [ "$width" -ne "$WIN_WIDTH" ] || [ "$height" -ne "$WIN_HEIGHT" ]; then
    fail "screenshot is ${width}x$height, the window ${WIN_WIDTH}x$WIN_HEIGHT"
fi
quit_program
echo "PASS: smoke"
