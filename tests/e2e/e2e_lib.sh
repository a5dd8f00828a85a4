# Sourced by the end-to-end tests: a private X server and home folder, the program, and the few moves a
# player makes (keys, swatch drags, message boxes, menus). Every wait is bounded, so a missing window fails.
set -Eeuo pipefail
# A command that fails outside an explicit check ends the test; say which one.
trap 'echo "FAIL: \"$BASH_COMMAND\" failed (status $?) at ${BASH_SOURCE[0]##*/}:$LINENO" >&2' ERR

# Every wait is measured by the clock, not by counting tries: on a busy machine each try itself takes
# long. The limit is wide enough for a 2-core machine that is building and testing other work.
WAIT_SECONDS=${E2E_WAIT_SECONDS:-60}
MAIN_TITLE="Quake 3 Glintwork"
# The window's client area is fixed: the 485 x 172 form with the game view below it (its height follows
# the font); the menu bar sits above it.
# E2E_SCALE runs the program at another scale; every size the tests measure is then that many times larger.
E2E_SCALE=${E2E_SCALE:-1}
CLIENT_WIDTH=$((485 * E2E_SCALE))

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
    # A test run under timeout still cleans up when its time is up.
    trap 'fail "out of time"' TERM INT

    export HOME="$WORK/home"
    export XDG_CONFIG_HOME="$HOME/.config"
    export XDG_RUNTIME_DIR="$WORK/runtime"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    SETTINGS="$XDG_CONFIG_HOME/Hueweave/Hueweave.conf"

    # CTest may ask for the offscreen platform; these tests need the real X one, at their scale, without
    # a session manager or a session bus (an autolaunched bus would outlive the test).
    export QT_QPA_PLATFORM=xcb
    export QT_SCALE_FACTOR=$E2E_SCALE
    unset QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR WAYLAND_DISPLAY SESSION_MANAGER
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/no-bus"
    export LC_ALL=C.UTF-8

    # Without -noreset the server resets whenever its last client leaves: it turns away whoever connects
    # meanwhile, and reloads its default keyboard map over a layout that setxkbmap set.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local deadline=$((SECONDS + WAIT_SECONDS))
    until grep -q '^[0-9]' "$WORK/display" 2>/dev/null; do
        kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
        [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb gave no display within ${WAIT_SECONDS}s"
        sleep 0.1
    done
    DISPLAY=":$(head -n1 "$WORK/display")"
    export DISPLAY
}

e2e_cleanup() {
    local status=$?
    if [ "$status" -ne 0 ] && [ -n "$XVFB_PID" ]; then
        # The screen as it was when the test failed, for whoever reads the failure.
        scrot -o "$SHOTS/$(basename "$0" .sh)-failure.png" 2>/dev/null || true
    fi
    # The program runs in a process group of its own, so anything it started goes with it.
    if [ -n "$APP_PID" ]; then
        kill -- "-$APP_PID" 2>/dev/null || true
        sleep 0.3
        kill -9 -- "-$APP_PID" 2>/dev/null || true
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

program_ended() {
    ! kill -0 "$APP_PID" 2>/dev/null
}

# Sets PROGRAM_STATE to a few words on whether the program still runs, for failure messages.
check_program() {
    if [ -z "$APP_PID" ]; then
        PROGRAM_STATE="the program was not started"
    elif kill -0 "$APP_PID" 2>/dev/null; then
        PROGRAM_STATE="the program is still running"
    else
        local rc=0
        wait "$APP_PID" 2>/dev/null || rc=$?
        PROGRAM_STATE="the program has ended with status $rc"
    fi
}

# wait_for MESSAGE COMMAND...: runs COMMAND every tenth of a second until it succeeds; fails with
# MESSAGE once WAIT_SECONDS have passed.
wait_for() {
    local message=$1 deadline=$((SECONDS + WAIT_SECONDS))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$message"
        sleep 0.1
    done
}

regex_quote() {
    printf '%s' "$1" | sed 's/[][\.*^$?+(){}|/]/\\&/g'
}

# Prints the ids of the visible windows with exactly this title, or nothing.
windows_titled() {
    timeout -k 1 5 xdotool search --onlyvisible --name "^$(regex_quote "$1")\$" 2>/dev/null || true
}

# wait_window TITLE: sets WINDOW_ID to the visible window with exactly this title. Gives up at once
# when the program has ended.
wait_window() {
    local ids deadline=$((SECONDS + WAIT_SECONDS))
    until ids=$(windows_titled "$1") && [ -n "$ids" ]; do
        answer_running_game "$1"
        check_program
        case "$PROGRAM_STATE" in *ended*) fail "no window titled \"$1\": $PROGRAM_STATE" ;; esac
        [ "$SECONDS" -lt "$deadline" ] ||
            fail "no window titled \"$1\" within ${WAIT_SECONDS}s ($PROGRAM_STATE)"
        sleep 0.2
    done
    WINDOW_ID=${ids%%$'\n'*}
}

# Other tests on this machine run the game, and Apply then first asks whether to write while it runs:
# a test that waits for something else answers Write Anyway, as a player who knows better would.
RUNNING_TITLE="Quake 3 is running"
answer_running_game() {
    local ids
    [ "$1" != "$RUNNING_TITLE" ] || return 0
    ids=$(windows_titled "$RUNNING_TITLE")
    [ -n "$ids" ] || return 0
    echo "another program runs the game: answering \"$RUNNING_TITLE\" with Write Anyway" >&2
    focus "${ids%%$'\n'*}"
    xdotool key alt+w
    sleep 0.5
}

# wait_gone TITLE WINDOW: waits until this window with this title is no longer shown (another box
# with the same title may follow it).
wait_gone() {
    wait_for "window \"$1\" still open after ${WAIT_SECONDS}s" window_gone "$1" "$2"
}

window_gone() {
    ! grep -qx "$2" <<<"$(windows_titled "$1")"
}

# window_geometry WINDOW: sets WIN_X, WIN_Y, WIN_WIDTH and WIN_HEIGHT (there is no window frame).
window_geometry() {
    local key value
    WIN_X='' WIN_Y='' WIN_WIDTH='' WIN_HEIGHT=''
    while IFS='=' read -r key value; do
        case "$key" in
        X) WIN_X=$value ;;
        Y) WIN_Y=$value ;;
        WIDTH) WIN_WIDTH=$value ;;
        HEIGHT) WIN_HEIGHT=$value ;;
        esac
    done < <(timeout -k 1 5 xdotool getwindowgeometry --shell "$1" 2>/dev/null)
    [ -n "$WIN_HEIGHT" ] || fail "window $1 has no geometry (closed?)"
}

# Without a window manager nothing gives the focus back when a modal window closes: the test does.
focus() {
    timeout -k 2 "$WAIT_SECONDS" xdotool windowfocus --sync "$1" || fail "could not focus window $1"
}

start_program() {
    setsid "$PROGRAM" >"$WORK/program.log" 2>&1 &
    APP_PID=$!
    wait_window "$MAIN_TITLE"
    MAIN=$WINDOW_ID
    window_geometry "$MAIN"
    [ "$WIN_WIDTH" -eq "$CLIENT_WIDTH" ] || fail "main window is $WIN_WIDTH pixels wide, expected $CLIENT_WIDTH"
    MAIN_X=$WIN_X
    MAIN_Y=$WIN_Y
    focus "$MAIN"
    # The form starts below the menu bar, whose height follows the style and font: where the File menu
    # drops down.
    local deadline=$((SECONDS + WAIT_SECONDS)) asked=$((SECONDS - 3))
    until measure_menu_bar; do
        [ "$SECONDS" -lt "$deadline" ] || fail "no menu dropped down within ${WAIT_SECONDS}s"
        # A key pressed before the window has the keyboard is lost: ask again now and then.
        if [ $((SECONDS - asked)) -ge 3 ]; then
            focus "$MAIN"
            xdotool key alt+f
            asked=$SECONDS
        fi
        sleep 0.2
    done
    xdotool key Escape Escape
    wait_for "the menu stayed open" no_popup
    # The menu bar may still be in its keyboard mode, where a letter opens the menu it marks ("a" for
    # Favorites): one more Escape leaves it, and does nothing in a cell.
    sleep 0.3
    xdotool key Escape
    focus "$MAIN"
}

# Prints the ids of the program's visible windows other than the main window: menus and boxes.
other_windows() {
    timeout -k 1 5 xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | grep -vx "$MAIN" || true
}

measure_menu_bar() {
    local id
    for id in $(other_windows); do
        window_geometry "$id"
        MENU_HEIGHT=$((WIN_Y - MAIN_Y))
        [ "$MENU_HEIGHT" -gt 0 ] && [ "$MENU_HEIGHT" -lt 80 ] && return 0
    done
    return 1
}

no_popup() {
    [ -z "$(other_windows)" ]
}

# quit_program: File, Exit, then the program must end by itself with status 0.
quit_program() {
    focus "$MAIN"
    open_menu File
    xdotool key e
    expect_exit
}

expect_exit() {
    wait_for "the program did not end within ${WAIT_SECONDS}s" program_ended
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
# The logo is at (400, 24), 74 x 31; Apply at (402, 137), 73 x 23.
cell_point() { client_point $((14 + 88 + 16 * ($1 - 1) + 8)) $((13 + 24 + 9)); }
swatch_point() { client_point $((14 + 88 + 16 * ($1 - 1) + 8)) $((13 + 64 + 8)); }
logo_point() { client_point $((400 + 37)) $((24 + 15)); }
apply_point() { client_point $((402 + 36)) $((137 + 11)); }

# Palette numbers: the caret digit of each swatch.
# shellcheck disable=SC2034 # used by the tests that source this file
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

# Apply by mouse, as a player who does not know its access key.
click_apply() {
    local x y
    read -r x y < <(apply_point)
    click_at "$x" "$y"
}

click_logo() {
    local x y
    read -r x y < <(logo_point)
    click_at "$x" "$y"
}

type_text() {
    xdotool type --delay 60 -- "$1"
}

# box_text WINDOW: sets BOX_TEXT to the text of a message box, selected with a triple click on its
# label and read back from the primary selection.
box_text() {
    window_geometry "$1"
    xdotool mousemove $((WIN_X + 100)) $((WIN_Y + 16)) click --repeat 3 --delay 80 1
    sleep 0.3
    BOX_TEXT=$(timeout -k 2 5 xclip -o -selection primary) || fail "could not read the text of window $1"
}

# expect_box TITLE TEXT KEY: a message box with this title and exactly this text; KEY answers it.
expect_box() {
    local box
    wait_window "$1"
    box=$WINDOW_ID
    focus "$box"
    box_text "$box"
    [ "$BOX_TEXT" = "$2" ] || fail "box \"$1\" says \"$BOX_TEXT\", expected \"$2\""
    focus "$box"
    xdotool key "$3"
    wait_gone "$1" "$box"
}

# colour_cell CELL DIGIT: the cell's colour from the keyboard.
colour_cell() {
    local x y
    read -r x y < <(cell_point "$1")
    click_at "$x" "$y"
    xdotool key "ctrl+$2"
}

# window_of_either TITLE1 TITLE2: waits until a window with one of the titles shows; sets WINDOW_ID and
# WINDOW_TITLE.
window_of_either() {
    wait_for "neither \"$1\" nor \"$2\" showed" find_either "$1" "$2"
}

find_either() {
    local ids
    answer_running_game "$1"
    for WINDOW_TITLE in "$1" "$2"; do
        ids=$(windows_titled "$WINDOW_TITLE")
        [ -z "$ids" ] || { WINDOW_ID=${ids%%$'\n'*}; return 0; }
    done
    return 1
}

# apply_name CODE NAME CONFIG [SERVERS]: Apply with the keyboard; answers Yes when servers change the
# name and sets PREDICTED to the name the program says a server keeps (after SERVERS, "Servers" unless
# told). Keeps a copy of the config as NAME.cfg in WORK.
apply_name() {
    local config=$3 servers=${4:-Servers}
    focus "$MAIN"
    xdotool key alt+l
    window_of_either "Servers change this name" "Written to file"
    PREDICTED=$1
    if [ "$WINDOW_TITLE" = "Servers change this name" ]; then
        local box=$WINDOW_ID
        focus "$box"
        box_text "$box"
        PREDICTED=${BOX_TEXT#"$servers will show this name as "}
        PREDICTED=${PREDICTED% (*}
        focus "$box"
        xdotool key alt+y
        wait_gone "Servers change this name" "$box"
    fi
    expect_box "Written to file" "Name code was $1. This was written successfully to file $config." Return
    cp "$config" "$WORK/$2.cfg"
    focus "$MAIN"
    xdotool key F2
}

read_clipboard() {
    CLIPBOARD=$(timeout -k 2 5 xclip -o -selection clipboard) || fail "nothing on the clipboard"
}

# Code, Yes, OK: the code must be shown in both boxes and end up on the clipboard.
expect_code() {
    focus "$MAIN"
    xdotool key alt+o
    expect_box "Coloured Name Code" \
        "Your name in Config form is $1. Would you like this copied to the Clipboard for you?" Return
    expect_box "Coloured Name Code" "The name $1 was copied successfully to the clipboard." Return
    read_clipboard
    [ "$CLIPBOARD" = "$1" ] || fail "clipboard holds \"$CLIPBOARD\", expected \"$1\""
    focus "$MAIN"
}

# Sets POPUP_X to the left edge, relative to the main window, of the open drop-down menu: a window of
# the program right under the menu bar. Fails (returns 1) while none is open.
find_popup() {
    local id
    for id in $(other_windows); do
        window_geometry "$id"
        if [ "$WIN_Y" -eq $((MAIN_Y + MENU_HEIGHT)) ]; then
            POPUP_X=$((WIN_X - MAIN_X))
            return 0
        fi
    done
    return 1
}

# wait_popup [NOT_AT]: waits for a drop-down menu (other than one at NOT_AT) and sets POPUP_X.
wait_popup() {
    wait_for "no menu dropped down within ${WAIT_SECONDS}s" new_popup "${1:-}"
}

new_popup() {
    find_popup && [ "$POPUP_X" != "$1" ]
}

# open_menu File|Favorites|Help, by its access key.
open_menu() {
    case "$1" in
    File) xdotool key alt+f ;;
    Favorites) xdotool key alt+a ;;
    Help) xdotool key alt+h ;;
    *) fail "no menu $1" ;;
    esac
    wait_popup
}

# screenshot_window WINDOW FILE: the window alone.
screenshot_window() {
    window_geometry "$1"
    scrot -o -a "$WIN_X,$WIN_Y,$WIN_WIDTH,$WIN_HEIGHT" "$2" || fail "could not take a screenshot of window $1"
}

# wait_settings LINE...: waits until the settings file holds each of these lines (the program writes
# it after the window that asked has closed).
wait_settings() {
    local line deadline=$((SECONDS + WAIT_SECONDS))
    for line in "$@"; do
        until grep -qFx -- "$line" "$SETTINGS" 2>/dev/null; do
            [ "$SECONDS" -lt "$deadline" ] ||
                fail "the settings file lacks the line \"$line\": $(cat "$SETTINGS" 2>&1)"
            sleep 0.1
        done
    done
}

# wait_file FILE: waits until the file exists and is not empty.
wait_file() {
    wait_for "$1 did not appear within ${WAIT_SECONDS}s" test -s "$1"
}
