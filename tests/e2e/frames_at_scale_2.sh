#!/usr/bin/env bash
# At scale 2, no control of the window crosses the border of its frame.
# Usage: frames_at_scale_2.sh PROGRAM SCREENSHOT_DIR IMAGE_PROBE
# shellcheck source=e2e_lib.sh
E2E_SCALE=2
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$1" "$2"
PROBE=$3
# At scale 2 each frame's top border runs unbroken across the frame: nothing is drawn over it.
start_program
screenshot_window "$MAIN" "$SHOTS/frames-at-scale-2.png"
# In the form's own coordinates: Frame_Choose spans x 14-380 and ends at y 110; Frame_directory spans
# x 16-383 below it. The columns scanned stand right of each caption, left of the frame's right edge.
top=$((MENU_HEIGHT + 4)) # below the menu bar's own bottom line
"$PROBE" border "$SHOTS/frames-at-scale-2.png" $((374 * 2)) "$top" $((top + 40 * 2)) $((18 * 2)) $((374 * 2)) >/dev/null ||
    fail "a control crosses the border of the name frame at scale 2"
"$PROBE" border "$SHOTS/frames-at-scale-2.png" $((376 * 2)) $((top + 111 * 2)) $((top + 140 * 2)) $((20 * 2)) \
    $((376 * 2)) >/dev/null || fail "a control crosses the border of the root folder frame at scale 2"
quit_program
echo "PASS: frames clear of their controls at scale 2"
