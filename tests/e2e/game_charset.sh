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

# view_matches ENGINE_PICTURE VIEW_SHOT SECONDS [REGION]: photographs the view until its glyphs match the
# engine's picture, for at most SECONDS.
view_matches() {
    local engine=$1 shot=$2 deadline=$((SECONDS + $3))
    shift 3
    until
        screenshot_window "$MAIN" "$shot"
        "$probe" "$engine" "$shot" "$view_top" "$code" "$@" >"$WORK/probe.log" 2>&1
    do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.5
    done
    cat "$WORK/probe.log"
}

view_matches "$WORK/engine.tga" "$SHOTS/game-charset-view.png" "$WAIT_SECONDS" || {
    cat "$WORK/probe.log" >&2
    fail "the view's glyphs differ from the engine's"
}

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
# The one player's row, below the column titles at 640 x 480: its name starts at 416. The engine's picture
# is taken again when it differs: on a loaded machine the row can still be drawing when it is taken.
for attempt in 1 2 3; do
    openarena_screenshot "$code" "$WORK/scores.tga" scores ||
        fail "OpenArena's engine took no picture of its scoreboard"
    cp "$WORK/scores.tga" "$SHOTS/game-charset-scores.tga"
    wait_for=$WAIT_SECONDS
    [ "$attempt" -eq 1 ] || wait_for=5
    view_matches "$WORK/scores.tga" "$SHOTS/game-charset-scores-view.png" "$wait_for" 408,112,232,26 && break
    cat "$WORK/probe.log" >&2
    [ "$attempt" -lt 3 ] || fail "the view's glyphs differ from the engine's scoreboard"
    echo "the engine's scoreboard differed from the view (picture $attempt); taking it again"
done
quit_program
echo "PASS: the game view draws the name as OpenArena does, on its console and its scoreboard"
