#!/usr/bin/env bash
# A game folder holding the broken archives that cut downloads and copies leave, beside 2,000 map
# archives: the program starts, answers a typed key within a second, draws the name in the desktop's
# font, and ends at once when closed while it still looks through the archives.
# Usage: broken_archives.sh PROGRAM SCREENSHOT_DIR ARCHIVES_DIR IMAGE_PROBE
# shellcheck source=e2e_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
archives=$3
probe=$4
e2e_setup "$1" "$2"

base="$HOME/.q3a/baseq3"
mkdir -p "$base"
printf 'seta name "Player"\n' >"$base/q3config.cfg"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Starts the program and sets ANSWERED to the milliseconds from a typed key, with Code pressed after
# it, to the box that shows the key in the code: the event loop's answer, plus the box and the
# harness's own look, which take long on a busy machine and are measured alone on an empty folder.
time_typed_key() {
    start_program
    local started
    started=$(now_ms)
    xdotool key Z alt+o
    wait_window "Coloured Name Code"
    ANSWERED=$(($(now_ms) - started))
    expect_box "Coloured Name Code" \
        "Your name in Config form is Z. Would you like this copied to the Clipboard for you?" Escape
    focus "$MAIN"
}

# The game view's name row, below the form and above the view's grey status line, shows something bright:
# the name is drawn.
view_has_ink() {
    screenshot_window "$MAIN" "$WORK/view.png"
    "$probe" lit "$WORK/view.png" $((MENU_HEIGHT + 172 * E2E_SCALE)) $((20 * E2E_SCALE))
}

time_typed_key
quit_program
baseline=$ANSWERED
echo "without archives: the typed key answered in ${baseline} ms"

for i in $(seq -w 1 2000); do cp "$archives/map.pk3" "$base/map$i.pk3"; done
# Searched from the last: the FIFO behind a link, the bzip2 member cut short, then the charset that the
# engine would take, which holds no picture.
mkfifo "$WORK/fifo"
ln -s "$WORK/fifo" "$base/zz-fifo.pk3"
cp "$archives/bzip2-cut.pk3" "$base/zy-bzip2.pk3"

for charset in header-only cut-1000; do
    cp "$archives/$charset.pk3" "$base/zx-charset.pk3"
    time_typed_key
    echo "with the $charset charset: the typed key answered in ${ANSWERED} ms"
    [ "$ANSWERED" -le $((baseline + 1000)) ] ||
        fail "the typed key took ${ANSWERED} ms to answer with the $charset charset, ${baseline} ms without"
    wait_for "the game view shows no name with the $charset charset" view_has_ink
    cp "$WORK/view.png" "$SHOTS/broken-archives-$charset.png"
    quit_program
done

# Closed as soon as it shows, while it still looks through the archives.
setsid "$PROGRAM" >"$WORK/program.log" 2>&1 &
APP_PID=$!
wait_window "$MAIN_TITLE"
MAIN=$WINDOW_ID
focus "$MAIN"
closing=$(now_ms)
xdotool key ctrl+q
expect_exit
closed=$(($(now_ms) - closing))
echo "closed while searching: ended in ${closed} ms"
[ "$closed" -le 5000 ] || fail "the program took ${closed} ms to end"
echo "PASS: broken archives never hold the window"
