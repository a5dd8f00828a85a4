#!/usr/bin/env bash
# A CPMA player: Apply offers the mod's own config, Yes appends the name to both configs and the real
# engine playing the mod reads it; "Only baseq3" leaves the mod's config byte for byte as it was.
# Usage: mod_configs.sh PROGRAM SCREENSHOT_DIR
# shellcheck source=e2e_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

# shellcheck source=engine_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/engine_lib.sh"
engine_require
e2e_setup "$1" "$2"

base="$HOME/.q3a/baseq3/q3config.cfg"
mod="$HOME/.q3a/cpma/q3config.cfg"
mkdir -p "$(dirname "$base")" "$(dirname "$mod")"
printf 'seta name "UnnamedPlayer"\r\n' >"$base"
printf 'seta cg_fov "110"\r\nseta name "OldMod"\r\n' >"$mod"
question="The game keeps separate settings for cpma and reads those when you play it. Write the name there too?"

start_program
type_text "Mod"
xdotool key ctrl+shift+1
click_apply
wait_window "Settings of mods"
screenshot_window "$WINDOW_ID" "$SHOTS/mod-question.png"
expect_box "Settings of mods" "$question" Return
expect_box "Written to file" "Name code was ^1M^1o^1d. This was written successfully to the files $base and $mod." Return

# The engine playing the mod executes the mod's config instead of the base one. With com_basegame
# standalone it needs no game data; the mod folder is searched first all the same.
game="$WORK/game"
mkdir -p "$game/home/standalone" "$game/home/cpma" "$game/base"
echo "// standalone start without game data" >"$game/home/standalone/default.cfg"
cp "$base" "$game/home/standalone/q3config.cfg"
cp "$mod" "$game/home/cpma/q3config.cfg"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout -k 5 20 "$ENGINE" \
    +set fs_basepath "$game/base" +set fs_homepath "$game/home" +set com_basegame standalone \
    +set fs_game cpma +set dedicated 1 +set net_enabled 0 +set s_initsound 0 \
    +cvarlist name +quit >"$WORK/engine.log" 2>&1 || fail "the engine failed: $(tail -n 20 "$WORK/engine.log")"
line=$(grep -aiE '^[ A-Z?]* name "' "$WORK/engine.log") || fail "the engine listed no name"
[ "$line" = "${line%\"^1M^1o^1d\"}\"^1M^1o^1d\"" ] || fail "the engine playing cpma has the name: $line"

# Only baseq3: the mod's config keeps every byte.
cp "$mod" "$WORK/mod-before.cfg"
focus "$MAIN"
xdotool key F2
type_text "Two"
xdotool key ctrl+shift+2
click_apply
expect_box "Settings of mods" "$question" alt+b
expect_box "Written to file" "Name code was ^2T^2w^2o. This was written successfully to file $base." Return
cmp "$mod" "$WORK/mod-before.cfg" || fail "Only baseq3 changed cpma's config"
tail -c 20 "$base" | grep -aq '\^2T\^2w\^2o' || fail "baseq3's config did not get the name"
quit_program
echo "PASS: mods get the name when the player wants it, and only then"
