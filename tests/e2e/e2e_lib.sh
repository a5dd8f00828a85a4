# Sourced by the end-to-end tests: a private X server and home folder, the program, and the few moves a
# player makes (keys, swatch drags, message boxes, menus). Every wait is bounded, so a missing window fails.
set -euo pipefail

WAIT_SECONDS=${E2E_WAIT_SECONDS:-20}
MAIN_TITLE="Quake 3 Glintwork"
# The window's client area is fixed at 485 x 172 logical pixels; the menu bar sits above it.
CLIENT_WIDTH=485
CLIENT_HEIGHT=172

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# e2e_setup PROGRAM SCREENSHOT_DIR: private HOME, X server, and a cleanup trap for all of it.
e2e_setup() {
    PROGRAM=$1
    SHOTS=$2
    [ -x "$PROGRAM" ] || fail "no program at $PROGRAM"
    for tool in Xvfb xdotool xclip scrot timeout; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
    mkdir -p "$SHOTS"
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/glintwork-e2e.XXXXXX")
    APP_PID=
    XVFB_PID=
    trap e2e_cleanup EXIT

    export HOME="$WORK/home"
    export XDG_CONFIG_HOME="$HOME/.config"
    export XDG_RUNTIME_DIR="$WORK/runtime"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    SETTINGS="$XDG_CONFIG_HOME/Hueweave/Hueweave.conf"

    # CTest may ask for the offscreen platform; these tests need the real X one, at scale 1, without
    # a session manager or a session bus (an autolaunched bus would outlive the test).
    export QT_QPA_PLATFORM=xcb
    export QT_SCALE_FACTOR=1
    unset QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR WAYLAND_DISPLAY SESSION_MANAGER
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/no-bus"
    export LC_ALL=C.UTF-8

    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local waited=0
    until grep -q '^[0-9]' "$WORK/display" 2>/dev/null; do
        kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
        [ "$waited" -lt $((WAIT_SECONDS * 10)) ] || fail "Xvfb gave no display within ${WAIT_SECONDS}s"
        sleep 0.1
        waited=$((waited + 1))
    done
    export DISPLAY=":$(head -n1 "$WORK/display")"
}

e2e_cleanup() {
    local status=$?
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
        kill "$APP_PID" 2>/dev/null || true
        sleep 0.5
        kill -9 "$APP_PID" 2>/dev/null || true
    fi
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    if [ "$status" -ne 0 ] && [ -s "$WORK/program.log" ]; then
        echo "--- program output ---" >&2
        cat "$WORK/program.log" >&2
    fi
    rm -rf "$WORK"
    exit "$status"
}

program_state() {
    if kill -0 "$APP_PID" 2>/dev/null; then
        echo "the program is still running"
    else
        local rc=0
        wait "$APP_PID" 2>/dev/null || rc=$?
        echo "the program has ended with status $rc"
    fi
}

regex_quote() {
    printf '%s' "$1" | sed 's/[][\.*^$?+(){}|/]/\\&/g'
}

# wait_window TITLE: prints the id of the visible window with exactly this title.
wait_window() {
    local id
    id=$(timeout -k 2 "$WAIT_SECONDS" xdotool search --sync --onlyvisible --name "^$(regex_quote "$1")\$" |
        head -n1) || true
    [ -n "$id" ] || fail "no window titled \"$1\" within ${WAIT_SECONDS}s ($(program_state))"
    echo "$id"
}

# wait_gone TITLE: waits until no visible window has this title.
wait_gone() {
    local pattern tries=0
    pattern="^$(regex_quote "$1")\$"
    while xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1; do
        [ "$tries" -lt $((WAIT_SECONDS * 10)) ] || fail "window \"$1\" still open after ${WAIT_SECONDS}s"
        sleep 0.1
        tries=$((tries + 1))
    done
}

# Without a window manager nothing gives the focus back when a modal window closes: the test does.
focus() {
    timeout -k 2 "$WAIT_SECONDS" xdotool windowfocus --sync "$1" || fail "could not focus window $1"
}

start_program() {
    "$PROGRAM" >"$WORK/program.log" 2>&1 &
    APP_PID=$!
    MAIN=$(wait_window "$MAIN_TITLE")
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$MAIN")"
    [ "$WIDTH" -eq "$CLIENT_WIDTH" ] || fail "main window is $WIDTH pixels wide, expected $CLIENT_WIDTH"
    MAIN_X=$X
    MAIN_Y=$Y
    MAIN_WIDTH=$WIDTH
    MAIN_HEIGHT=$HEIGHT
    MENU_HEIGHT=$((HEIGHT - CLIENT_HEIGHT))
    [ "$MENU_HEIGHT" -gt 0 ] || fail "main window has no room for its menu bar (height $HEIGHT)"
    focus "$MAIN"
}

# quit_program: File, Exit, then the program must end by itself with status 0.
quit_program() {
    focus "$MAIN"
    open_menu File
    xdotool key e
    expect_exit
}

expect_exit() {
    local tries=0
    while kill -0 "$APP_PID" 2>/dev/null; do
        [ "$tries" -lt $((WAIT_SECONDS * 10)) ] || fail "the program did not end within ${WAIT_SECONDS}s"
        sleep 0.1
        tries=$((tries + 1))
    done
    local rc=0
    wait "$APP_PID" || rc=$?
    APP_PID=
    [ "$rc" -eq 0 ] || fail "the program ended with status $rc"
}

# Screen position of a point given in the main window's client coordinates.
client_point() {
    echo "$((MAIN_X + $1)) $((MAIN_Y + MENU_HEIGHT + $2))"
}

# Centres of controls, in client coordinates: the name frame is at (14, 13); inside it cell N and
# swatch N stand at left 88 + 16 (N - 1), cells at top 24 (17 x 19), swatches at top 64 (17 x 17).
cell_point() { client_point $((14 + 88 + 16 * ($1 - 1) + 8)) $((13 + 24 + 9)); }
swatch_point() { client_point $((14 + 88 + 16 * ($1 - 1) + 8)) $((13 + 64 + 8)); }
logo_point() { client_point $((400 + 37)) $((24 + 15)); }
apply_point() { client_point $((402 + 36)) $((137 + 11)); }

# Palette numbers: the caret digit of each swatch.
RED=1 GREEN=2 YELLOW=3 DARK_BLUE=4 LIGHT_BLUE=5 PURPLE=6 WHITE=7 BLACK=8

# drag PALETTE_NUMBER X Y: presses on the swatch and releases over the point, moving in small steps
# because a drag only follows pointer motion.
drag() {
    local from_x from_y steps=12 i
    read -r from_x from_y < <(swatch_point "$1")
    xdotool mousemove "$from_x" "$from_y"
    sleep 0.1
    xdotool mousedown 1
    sleep 0.2
    for i in $(seq 1 "$steps"); do
        xdotool mousemove $((from_x + ($2 - from_x) * i / steps)) $((from_y + ($3 - from_y) * i / steps))
        sleep 0.04
    done
    sleep 0.2
    xdotool mousemove "$2" "$3"
    sleep 0.1
    xdotool mouseup 1
    sleep 0.3
}

drop_on_cell() {
    local x y
    read -r x y < <(cell_point "$2")
    drag "$1" "$x" "$y"
}

drop_on_logo() {
    local x y
    read -r x y < <(logo_point)
    drag "$1" "$x" "$y"
}

click_at() {
    xdotool mousemove "$1" "$2"
    sleep 0.1
    xdotool click 1
}

type_text() {
    xdotool type --delay 60 -- "$1"
}

# box_text WINDOW: the text of a message box, selected with a triple click on its label and read
# back from the primary selection.
box_text() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + 100)) $((Y + 16)) click --repeat 3 --delay 80 1
    sleep 0.3
    timeout -k 2 5 xclip -o -selection primary || fail "could not read the text of window $1"
}

# expect_box TITLE TEXT KEY: a message box with this title and exactly this text; KEY answers it.
expect_box() {
    local box text
    box=$(wait_window "$1")
    focus "$box"
    text=$(box_text "$box")
    [ "$text" = "$2" ] || fail "box \"$1\" says \"$text\", expected \"$2\""
    focus "$box"
    xdotool key "$3"
    wait_gone "$1"
}

clipboard() {
    timeout -k 2 5 xclip -o -selection clipboard || fail "nothing on the clipboard"
}

# Code, Yes, OK: the code must be shown in both boxes and end up on the clipboard.
expect_code() {
    focus "$MAIN"
    xdotool key alt+o
    expect_box "Coloured Name Code" \
        "Your name in Config form is $1. Would you like this copied to the Clipboard for you?" Return
    expect_box "Coloured Name Code" "The name $1 was copied successfully to the clipboard." Return
    local copied
    copied=$(clipboard)
    [ "$copied" = "$1" ] || fail "clipboard holds \"$copied\", expected \"$1\""
    focus "$MAIN"
}

# The open drop-down menu of the program: a window of its own right under the menu bar.
open_popup_x() {
    local id X Y WIDTH HEIGHT SCREEN WINDOW
    for id in $(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null); do
        [ "$id" != "$MAIN" ] || continue
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if [ "$Y" -eq $((MAIN_Y + MENU_HEIGHT)) ]; then
            echo $((X - MAIN_X))
            return 0
        fi
    done
    return 1
}

# open_menu File|Favorites|Help. "&File" and "&Favorites" share Alt+F, which Qt hands to them in
# turn, so Alt+F is pressed again until the wanted one drops down (File starts at the bar's left end).
open_menu() {
    local tries=0 x
    if [ "$1" = Help ]; then
        xdotool key alt+h
    else
        xdotool key alt+f
    fi
    while :; do
        if x=$(open_popup_x); then
            case "$1" in
            File) [ "$x" -lt 20 ] && return 0 ;;
            Favorites) [ "$x" -ge 20 ] && return 0 ;;
            Help) return 0 ;;
            esac
            xdotool key alt+f
            sleep 0.3
        fi
        [ "$tries" -lt $((WAIT_SECONDS * 10)) ] || fail "the $1 menu did not open"
        sleep 0.1
        tries=$((tries + 1))
    done
}

screenshot_main() {
    scrot -o -a "$MAIN_X,$MAIN_Y,$MAIN_WIDTH,$MAIN_HEIGHT" "$1" || fail "could not take a screenshot"
}
