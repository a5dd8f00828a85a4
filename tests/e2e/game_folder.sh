#!/usr/bin/env bash
# With no game at the default place Apply fails and creates nothing. The game root folder chosen with
# Browse in the real folder dialog is remembered across a restart, and Apply then writes into that
# folder's config. Browse then reaches the dot-folder ~/.q3a from the list.
# Usage: game_folder.sh PROGRAM SCREENSHOT_DIR
# shellcheck source=e2e_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
e2e_setup "$1" "$2"

root="$HOME/games/quake3"
mkdir -p "$root/baseq3"
: >"$root/baseq3/q3config.cfg"

start_program
type_text "z"
drop_on_cell "$WHITE" 1
click_apply
expect_box "Error" "There was a problem writing to the file! There is no game config at \
$HOME/.q3a/baseq3/q3config.cfg. Start the game once, so that it makes one, or use Browse to choose the \
folder that holds baseq3 or baseoa." Return
[ ! -e "$HOME/.q3a" ] || fail "a failed Apply left $HOME/.q3a behind"

focus "$MAIN"
xdotool key alt+w
wait_window "Please select your Quake 3 Root Folder."
picker=$WINDOW_ID
focus "$picker"
type_text "$root"
xdotool key Return
wait_gone "Please select your Quake 3 Root Folder." "$picker"
wait_settings "Q3Root=$root/"
quit_program

start_program
type_text "z"
drop_on_cell "$WHITE" 1
click_apply
expect_box "Written to file" \
    "Name code was ^7z. This was written successfully to file $root/baseq3/q3config.cfg." Return
printf '\nseta Name "^7z"\r\n' >"$WORK/expected.cfg"
cmp "$root/baseq3/q3config.cfg" "$WORK/expected.cfg" ||
    fail "q3config.cfg holds other bytes than expected: $(od -c "$root/baseq3/q3config.cfg")"
quit_program

# Browse opens at the game folder and lists dot-folders: the player walks up to the home folder and
# picks the game's own ~/.q3a in the list (type-ahead finds only what the list shows).
mkdir -p "$HOME/.q3a/baseq3"
start_program
focus "$MAIN"
xdotool key alt+w
wait_window "Please select your Quake 3 Root Folder."
picker=$WINDOW_ID
focus "$picker"
xdotool key shift+Tab # from the folder name into the list
sleep 0.5
xdotool key BackSpace # up to games
sleep 0.5
xdotool key BackSpace # up to the home folder
sleep 1
type_text ".q3a"
sleep 0.5
xdotool key Return # into .q3a
sleep 0.5
xdotool key alt+c # Choose
wait_gone "Please select your Quake 3 Root Folder." "$picker"
wait_settings "Q3Root=$HOME/.q3a/"
quit_program
echo "PASS: game folder"
