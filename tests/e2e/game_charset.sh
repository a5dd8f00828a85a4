#!/usr/bin/env bash
# An OpenArena player: the game view draws the name in OpenArena's own charset, found in its archives,
# and each glyph matches the same name in the engine's own screenshots, its console and its scoreboard,
# in shape and colour.
# Usage: game_charset.sh PROGRAM SCREENSHOT_DIR CHARSET_PROBE
# shellcheck source=e2e_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
# shellcheck source=server_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/server_lib.sh"
openarena_require
probe=$3
e2e_setup "$1" "$2"
export SERVER_WORK="$WORK"
code="^1Gl^3int^5work"

mkdir -p "$HOME/.openarena/baseoa"
printf 'seta name "Player"\n' >"$HOME/.openarena/baseoa/q3config.cfg"

start_program
type_text "Glintwork"
for cell in 1 2; do colour_cell "$cell" 1; done
for cell in 3 4 5; do colour_cell "$cell" 3; done
for cell in 6 7 8 9; do colour_cell "$cell" 5; done
openarena_screenshot "$code" "$WORK/engine.tga" || fail "OpenArena's engine took no screenshot"
cp "$WORK/engine.tga" "$SHOTS/game-charset-engine.tga"

# The game view is the window's client area below the 485 x 172 form. The charset is read after the
# first frame and the last key may still be on its way: the view is photographed until it matches.
view_top=$((MENU_HEIGHT + 172 * E2E_SCALE))
deadline=$((SECONDS + WAIT_SECONDS))
until
    screenshot_window "$MAIN" "$SHOTS/game-charset-view.png"
    "$probe" "$WORK/engine.tga" "$SHOTS/game-charset-view.png" "$view_top" "$code" >"$WORK/probe.log" 2>&1
do
    if [ "$SECONDS" -ge "$deadline" ]; then
        cat "$WORK/probe.log" >&2
        fail "the view's glyphs differ from the engine's"
    fi
    sleep 0.5
done
cat "$WORK/probe.log"

# Where players read names, the scoreboard, OpenArena's game module draws ^8 orange and shows a typed ^9
# or ^a as text in the colour before it: the view draws the name as the scoreboard does.
focus "$MAIN"
xdotool key F2
# No white: the view's grey status line would count as white ink.
type_text "GR^8o^9x^aZ"
colour_cell 1 2
colour_cell 2 1
code="^2G^1R^8o^9x^aZ"
expect_code "$code"
openarena_screenshot "$code" "$WORK/scores.tga" scores || fail "OpenArena's engine took no picture of its scoreboard"
cp "$WORK/scores.tga" "$SHOTS/game-charset-scores.tga"
# The one player's row, below the column titles at 640 x 480: its name starts at 416.
deadline=$((SECONDS + WAIT_SECONDS))
until
    screenshot_window "$MAIN" "$SHOTS/game-charset-scores-view.png"
    "$probe" "$WORK/scores.tga" "$SHOTS/game-charset-scores-view.png" "$view_top" "$code" 408,112,232,26 \
        >"$WORK/probe.log" 2>&1
do
    if [ "$SECONDS" -ge "$deadline" ]; then
        cat "$WORK/probe.log" >&2
        fail "the view's glyphs differ from the engine's scoreboard"
    fi
    sleep 0.5
done
cat "$WORK/probe.log"
quit_program
echo "PASS: the game view draws the name as OpenArena does, on its console and its scoreboard"
