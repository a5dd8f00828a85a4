# shellcheck shell=bash
# Sourced by tests that ask the real game what a server makes of a name: Debian's ioquake3 client runs
# headless as a listen server with ioquake3's baseq3 game module, its own client connects with the name
# from a config file, and the game module logs the name it kept. Needs nothing of the program.
#
#   server_require              exits with 77 (skipped) when the engine, its modules or the map are missing
#   server_name CONFIG_FILE     prints the name the server kept for the config's "seta name" line

SERVER_ENGINE=${IOQUAKE3:-/usr/lib/ioquake3/ioquake3}
SERVER_MODULES=${IOQUAKE3_MODULES:-/usr/lib/ioquake3/baseq3}
SERVER_MAP_PAK=${OPENARENA_MAPS:-/usr/share/games/openarena/baseoa/pak1-maps.pk3}
SERVER_SKIP=77

# Prints what is missing to run the server, one item a line; nothing when all is there.
server_missing() {
    [ -x "$SERVER_ENGINE" ] || echo "the game engine $SERVER_ENGINE (Debian's ioquake3)"
    local module
    for module in qagamex86_64.so cgamex86_64.so uix86_64.so; do
        [ -f "$SERVER_MODULES/$module" ] ||
            echo "the game module $SERVER_MODULES/$module (Debian's ioquake3 and ioquake3-server)"
    done
    [ -f "$SERVER_MAP_PAK" ] || echo "the map pack $SERVER_MAP_PAK (Debian's openarena-081-maps)"
    command -v timeout >/dev/null || echo "timeout (coreutils)"
}

# skip_when_missing LIST_FUNCTION WHAT: exits with 77 (skipped), saying what is missing, when the
# function lists anything.
skip_when_missing() {
    local missing
    missing=$("$1")
    if [ -n "$missing" ]; then
        echo "SKIP: $2 cannot run; missing: ${missing//$'\n'/; }" >&2
        exit "$SERVER_SKIP"
    fi
}

server_require() { skip_when_missing server_missing "the real game server"; }

# kept_name_from GAMES_LOG ENGINE_LOG STATUS: prints the name the game module logged last, or says why
# there is none and fails. The game module logs each name it keeps as:
# ClientUserinfoChanged: 0 n\<name>\t\... A name cannot hold a backslash, so the first one after it
# ends the name.
kept_name_from() {
    local name=
    if [ -f "$1" ]; then
        name=$(LC_ALL=C sed -n 's/^.*ClientUserinfoChanged: 0 n\\\([^\\]*\)\\t\\.*$/\1/p' "$1" | tail -n 1)
    fi
    if [ "$3" -ne 0 ] || [ -z "$name" ]; then
        echo "the engine ended with status $3 and logged no name; its last output:" >&2
        grep -av '^GL_EXTENSIONS' "$2" | tail -n 20 >&2
        return 1
    fi
    printf '%s\n' "$name"
}

# server_name CONFIG_FILE: the engine starts from a copy of the config (it rewrites its config), loads
# a map as a listen server and quits shortly after its own client has joined. The temporary game
# folder goes under SERVER_WORK when set (a test's own folder, which its cleanup removes).
server_name() {
    local config=$1 missing game rc=0
    if [ ! -f "$config" ]; then
        echo "server_name: no config file $config" >&2
        return 1
    fi
    missing=$(server_missing)
    if [ -n "$missing" ]; then
        echo "server_name: missing ${missing//$'\n'/; }" >&2
        return "$SERVER_SKIP"
    fi
    game=$(mktemp -d "${SERVER_WORK:-${TMPDIR:-/tmp}}/glintwork-server.XXXXXX") || return 1

    # The standalone base folder (com_basegame) needs a default.cfg that is not empty; the game module,
    # the client modules and the map are taken from there.
    mkdir -p "$game/home/baseq3" "$game/home/standalone" "$game/base"
    cp "$config" "$game/home/baseq3/q3config.cfg"
    echo "// standalone start without game data" >"$game/home/standalone/default.cfg"
    ln -s "$SERVER_MODULES/qagamex86_64.so" "$SERVER_MODULES/cgamex86_64.so" "$SERVER_MODULES/uix86_64.so" \
        "$SERVER_MAP_PAK" "$game/home/standalone/"

    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout -k 5 120 "$SERVER_ENGINE" \
        +set fs_basepath "$game/base" +set fs_homepath "$game/home" +set com_basegame standalone \
        +set fs_game baseq3 +set dedicated 0 +set net_enabled 0 +set s_initsound 0 +set cl_renderer opengl1 \
        +set vm_game 0 +set vm_cgame 0 +set vm_ui 0 +set sv_pure 0 +set g_log games.log \
        +devmap oa_dm1 +wait 30 +quit </dev/null >"$game/engine.log" 2>&1 || rc=$?

    kept_name_from "$game/home/baseq3/games.log" "$game/engine.log" "$rc" || rc=1
    rm -rf "$game"
    return "$rc"
}

# OpenArena as Debian ships it runs on the same engine with its own game data and game module; its
# listen server is started the way /usr/games/openarena starts the game, headless.
#
#   openarena_require             exits with 77 (skipped) when OpenArena is missing
#   openarena_name CONFIG_FILE    prints the name OpenArena's server kept for the config's "seta name" line

OPENARENA_BASE=${OPENARENA_BASE:-/usr/lib/openarena}

openarena_missing() {
    [ -x "$SERVER_ENGINE" ] || echo "the game engine $SERVER_ENGINE (Debian's ioquake3)"
    [ -f "$OPENARENA_BASE/baseoa/qagamex86_64.so" ] ||
        echo "OpenArena's game module $OPENARENA_BASE/baseoa/qagamex86_64.so (Debian's openarena)"
    command -v timeout >/dev/null || echo "timeout (coreutils)"
}

openarena_require() { skip_when_missing openarena_missing "OpenArena's server"; }

openarena_name() {
    local config=$1 missing game rc=0
    [ -f "$config" ] || { echo "openarena_name: no config file $config" >&2; return 1; }
    missing=$(openarena_missing)
    [ -z "$missing" ] || { echo "openarena_name: missing ${missing//$'\n'/; }" >&2; return "$SERVER_SKIP"; }
    game=$(mktemp -d "${SERVER_WORK:-${TMPDIR:-/tmp}}/glintwork-openarena.XXXXXX") || return 1
    mkdir -p "$game/baseoa"
    cp "$config" "$game/baseoa/q3config.cfg"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout -k 5 40 "$SERVER_ENGINE" \
        +set com_basegame baseoa +set fs_basepath "$OPENARENA_BASE" +set fs_homepath "$game" \
        +set com_legacyprotocol 71 +set com_protocol 71 +set dedicated 0 +set net_enabled 0 \
        +set s_initsound 0 +set cl_renderer opengl1 +set vm_game 0 +set vm_cgame 0 +set vm_ui 0 \
        +set g_log games.log +set sv_pure 0 +devmap oa_dm1 +wait 30 +quit </dev/null >"$game/engine.log" 2>&1 || rc=$?
    kept_name_from "$game/baseoa/games.log" "$game/engine.log" "$rc" || rc=1
    rm -rf "$game"
    return "$rc"
}

# openarena_screenshot CODE FILE [scores]: OpenArena's engine, headless on a map, echoes the name's code
# and photographs what it draws (640 x 480, an uncompressed TGA with its rows bottom up) into FILE. Its
# own player carries the same name, so "<name> entered the game" shows it too. With "scores" it
# photographs its scoreboard instead, where its game module draws the player's name.
openarena_screenshot() {
    local code=$1 file=$2 view=${3:-console} missing game rc=0
    missing=$(openarena_missing)
    [ -z "$missing" ] || { echo "openarena_screenshot: missing ${missing//$'\n'/; }" >&2; return "$SERVER_SKIP"; }
    game=$(mktemp -d "${SERVER_WORK:-${TMPDIR:-/tmp}}/glintwork-openarena.XXXXXX") || return 1
    mkdir -p "$game/baseoa"
    local shoot=(+echo "$code" +wait 20 +screenshot +wait 5 +quit)
    if [ "$view" = scores ]; then
        # The scoreboard asks the server for the scores when it opens, at most every two seconds, and
        # shows no player before they come: it is opened twice, the frames held to 30 a second.
        printf '%s\n' 'wait 90' '+scores' 'wait 60' '-scores' 'wait 5' '+scores' 'wait 60' screenshot \
            'wait 5' quit >"$game/baseoa/scores.cfg"
        shoot=(+set com_maxfps 30 +exec scores.cfg)
    fi
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout -k 5 90 "$SERVER_ENGINE" \
        +set com_basegame baseoa +set fs_basepath "$OPENARENA_BASE" +set fs_homepath "$game" \
        +set com_legacyprotocol 71 +set com_protocol 71 +set dedicated 0 +set net_enabled 0 \
        +set s_initsound 0 +set cl_renderer opengl1 +set vm_game 0 +set vm_cgame 0 +set vm_ui 0 \
        +set r_mode -1 +set r_customwidth 640 +set r_customheight 480 +set sv_pure 0 +set name "$code" \
        +devmap oa_dm1 +wait 20 "${shoot[@]}" \
        </dev/null >"$game/engine.log" 2>&1 || rc=$?
    if [ "$rc" -ne 0 ] || [ ! -s "$game/baseoa/screenshots/shot0000.tga" ]; then
        echo "openarena_screenshot: the engine ended with status $rc and wrote no screenshot; its last output:" >&2
        grep -av '^GL_EXTENSIONS' "$game/engine.log" | tail -n 20 >&2
        rm -rf "$game"
        return 1
    fi
    mv "$game/baseoa/screenshots/shot0000.tga" "$file"
    rm -rf "$game"
}
