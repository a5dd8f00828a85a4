#!/usr/bin/env bash
# The program on Wayland, under weston (the reference compositor) inside the private X server: Qt draws
# its own title bars there, with minimise and maximise on every window. Maximise, a double click on the
# title bar and minimise, on the main window and on a message box, must leave the program running with
# the name as it was; then the name is applied and the program quits with Ctrl+Q.
# Usage: wayland_session.sh PROGRAM SCREENSHOT_DIR IMAGE_PROBE
# shellcheck source=e2e_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$1" "$2"
PROBE=$3
command -v weston >/dev/null || fail "weston is not installed"

OUTPUT_WIDTH=1000
OUTPUT_HEIGHT=700
BACKGROUND="#1a2b3c"
# Qt's own title bar at scale 1: its buttons stand this far left of the window's right edge, and this
# far below its top.
CLOSE_OFFSET=17
MAXIMISE_OFFSET=40
MINIMISE_OFFSET=63
TITLE_Y=14

config="$HOME/.q3a/baseq3/q3config.cfg"
mkdir -p "$(dirname "$config")"
printf 'seta name "UnnamedPlayer"\n' >"$config"

cat >"$WORK/weston.ini" <<INI
[core]
idle-time=0
[shell]
background-color=0xff${BACKGROUND#\#}
panel-position=none
locking=false
animation=none
startup-animation=none
[input-method]
path=/bin/true
INI
WESTON_PID=
wayland_cleanup() {
    local status=$?
    if [ -n "$WESTON_PID" ]; then
        [ "$status" -eq 0 ] || { echo "--- weston ---" >&2; tail -n 20 "$WORK/weston.log" >&2; }
        kill "$WESTON_PID" 2>/dev/null || true
        wait "$WESTON_PID" 2>/dev/null || true
    fi
    (exit "$status")
    e2e_cleanup
}
trap wayland_cleanup EXIT
weston --config="$WORK/weston.ini" --backend=x11-backend.so --use-pixman --width=$OUTPUT_WIDTH \
    --height=$OUTPUT_HEIGHT --socket=glintwork-e2e >"$WORK/weston.log" 2>&1 &
WESTON_PID=$!
wait_for "weston did not start within ${WAIT_SECONDS}s: $(tail -n 5 "$WORK/weston.log")" \
    test -S "$XDG_RUNTIME_DIR/glintwork-e2e"

# The pointer waits in a corner, so that it stands in no screenshot's way.
park_pointer() {
    xdotool mousemove $((OUTPUT_WIDTH - 1)) $((OUTPUT_HEIGHT - 1))
    sleep 0.2
}

shoot() {
    scrot -o -a "0,0,$OUTPUT_WIDTH,$OUTPUT_HEIGHT" "$1" || fail "could not take a screenshot"
}

# Fails at once when the program has ended: that is what this test is about.
expect_running() {
    check_program
    case "$PROGRAM_STATE" in *ended*) fail "$1: $PROGRAM_STATE" ;; esac
}

# window_alone: sets WX WY WW WH to the only window on the desktop; fails (returns 1) while there is
# none, or while it is still changing.
window_alone() {
    local first second
    park_pointer
    shoot "$WORK/a.png"
    WW='' WH=''
    first=$("$PROBE" bounds "$WORK/a.png") || return 1
    sleep 0.3
    shoot "$WORK/b.png"
    second=$("$PROBE" bounds "$WORK/b.png") || return 1
    [ "$first" = "$second" ] || return 1
    read -r WX WY WW WH <<<"$first"
    [ "$WW" -ge "$CLIENT_WIDTH" ] && [ "$WW" -lt "$OUTPUT_WIDTH" ]
}

wait_main() {
    local deadline=$((SECONDS + WAIT_SECONDS))
    expect_running "$1"
    until window_alone; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            cp "$WORK/a.png" "$SHOTS/wayland-no-window.png" 2>/dev/null || true
            fail "$1: the main window is not alone on the desktop within ${WAIT_SECONDS}s (${WW:-?}x${WH:-?})"
        fi
        sleep 0.2
    done
    expect_running "$1"
}

# A window that fills the desktop reaches its far corner.
desktop_covered() {
    park_pointer
    shoot "$WORK/c.png"
    [ "$("$PROBE" pixel "$WORK/c.png" 5 $((OUTPUT_HEIGHT - 40)))" != "$BACKGROUND" ]
}

# title_actions WHAT X Y WIDTH: maximise (and back), a double click on the title bar (and back if it
# maximised), for the window at X Y WIDTH.
title_actions() {
    local what=$1 x=$2 y=$3 width=$4
    xdotool mousemove $((x + width - MAXIMISE_OFFSET)) $((y + TITLE_Y)) click 1
    sleep 1.5
    expect_running "maximise on the $what"
    if desktop_covered; then
        shoot "$SHOTS/wayland-$what-maximised.png"
        xdotool mousemove $((OUTPUT_WIDTH - MAXIMISE_OFFSET)) "$TITLE_Y" click 1
    else
        xdotool mousemove $((x + width - MAXIMISE_OFFSET)) $((y + TITLE_Y)) click 1
    fi
    sleep 1.5
    expect_running "maximise and back on the $what"
    xdotool mousemove $((x + width / 2)) $((y + TITLE_Y))
    sleep 0.2
    xdotool click --repeat 2 --delay 60 1
    sleep 1.5
    expect_running "a double click on the title bar of the $what"
    if desktop_covered; then
        xdotool mousemove $((OUTPUT_WIDTH / 2)) "$TITLE_Y"
        sleep 0.2
        xdotool click --repeat 2 --delay 60 1
        sleep 1.5
    fi
    expect_running "a double click on the title bar of the $what and back"
}

setsid env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=glintwork-e2e "$PROGRAM" \
    >"$WORK/program.log" 2>&1 &
APP_PID=$!
wait_main "start"
read -r MX MY MW MH <<<"$WX $WY $WW $WH"
# The compositor gives the keyboard to the window clicked.
xdotool mousemove $((MX + MW / 2)) $((MY + TITLE_Y)) click 1
sleep 0.5
type_text "Glint"
xdotool key ctrl+1 # the "t" just typed
sleep 0.3
shoot "$SHOTS/wayland-main-window.png"

title_actions main "$MX" "$MY" "$MW"
wait_main "the main window's title bar"
[ "$WW $WH" = "$MW $MH" ] || fail "the main window is ${WW}x$WH after its title bar, was ${MW}x$MH"
read -r MX MY <<<"$WX $WY"

# A message box: found as what appears on a screenshot taken with the main window already inactive.
xdotool mousemove 2 2 click 1
park_pointer
shoot "$WORK/before-box.png"
xdotool mousemove $((MX + MW / 2)) $((MY + TITLE_Y)) click 1
sleep 0.5
xdotool key alt+o
box_found() {
    park_pointer
    shoot "$WORK/box.png"
    read -r BX BY BW BH < <("$PROBE" changed "$WORK/before-box.png" "$WORK/box.png") && [ "$BW" -ge 200 ] &&
        [ "$BH" -ge 60 ]
}
wait_for "no message box within ${WAIT_SECONDS}s" box_found
shoot "$SHOTS/wayland-message-box.png"
title_actions "message box" "$BX" "$BY" "$BW"
xdotool mousemove $((BX + BW - MINIMISE_OFFSET)) $((BY + TITLE_Y)) click 1
sleep 1.5
expect_running "minimise on the message box"
# Weston's window switcher brings back a minimised window; No closes the box.
xdotool key super+Tab
sleep 0.5
xdotool key Escape
wait_main "the message box"

# Help's form is narrower than its title in Qt's title bar: the window is widened to show it whole.
HELP_FORM_WIDTH=363
xdotool mousemove 2 2 click 1
park_pointer
shoot "$WORK/before-help.png"
xdotool mousemove $((WX + WW / 2)) $((WY + TITLE_Y)) click 1
sleep 0.5
xdotool key F1
help_found() {
    park_pointer
    shoot "$WORK/help.png"
    read -r BX BY BW BH < <("$PROBE" changed "$WORK/before-help.png" "$WORK/help.png") && [ "$BH" -ge 250 ]
}
wait_for "no Help window within ${WAIT_SECONDS}s" help_found
sleep 0.5
help_found || fail "the Help window went away"
shoot "$SHOTS/wayland-help.png"
[ "$BW" -gt $((HELP_FORM_WIDTH + 6)) ] || fail "the Help window is $BW pixels wide: its title does not fit"
xdotool key Return
wait_main "Help"

xdotool mousemove $((WX + WW - MINIMISE_OFFSET)) $((WY + TITLE_Y)) click 1
sleep 1.5
expect_running "minimise on the main window"
xdotool key super+Tab
wait_main "minimise on the main window"
[ "$WW $WH" = "$MW $MH" ] || fail "the main window is ${WW}x$WH after minimise, was ${MW}x$MH"

# The name is as it was: Apply writes it.
xdotool mousemove $((WX + WW / 2)) $((WY + TITLE_Y)) click 1
sleep 0.5
park_pointer
shoot "$WORK/before-apply.png"
xdotool key alt+l
# Other tests on this machine run the game, and Apply then first asks whether to write while it runs:
# a box that appears before the file is written is that question, answered with Write Anyway.
written_or_asked() {
    grep -q '^seta Name' "$config" && return 0
    park_pointer
    shoot "$WORK/apply.png"
    local x y width height
    if read -r x y width height < <("$PROBE" changed "$WORK/before-apply.png" "$WORK/apply.png") &&
        [ "$width" -ge 200 ] && [ "$height" -ge 60 ] && ! grep -q '^seta Name' "$config"; then
        echo "a box before the file was written: answering it with Write Anyway" >&2
        xdotool key alt+w
        sleep 1
    fi
    return 1
}
wait_for "Apply wrote nothing within ${WAIT_SECONDS}s" written_or_asked
expected=$(printf 'seta name "UnnamedPlayer"\n\nseta Name "Glin^1t"\r')
[ "$(cat "$config")" = "$expected" ] || fail "the config holds \"$(cat "$config")\""
xdotool key Return
sleep 0.5
xdotool mousemove $((WX + WW / 2)) $((WY + TITLE_Y)) click 1
sleep 0.5
xdotool key ctrl+q
expect_exit
echo "PASS: the program ran on through every title-bar action under weston and kept its name"
