# shellcheck shell=bash
# Sourced by the tests that run Debian's ioquake3 themselves, headless, with or without the program.
#
#   engine_require            exits with 77 (skipped), saying so, when the engine is not installed
#   probe_setup PROBE NAME    for a test without an X server: checks the probe and makes WORK, a folder
#                             of its own that goes when the test ends
#   hex                       standard input as hexadecimal, for comparing bytes

ENGINE=${IOQUAKE3:-/usr/lib/ioquake3/ioquake3}

engine_require() {
    if [ ! -x "$ENGINE" ]; then
        echo "SKIP: the game engine ioquake3 is not installed (no $ENGINE); install Debian's ioquake3" >&2
        exit 77
    fi
}

# The X-server tests take fail() from e2e_lib.sh; the others get this one.
declare -F fail >/dev/null || fail() {
    echo "FAIL: $*" >&2
    exit 1
}

probe_setup() {
    [ -x "$1" ] || fail "no probe at $1"
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/glintwork-$2.XXXXXX")
    trap 'rm -rf "$WORK"' EXIT
    trap 'echo "FAIL: out of time" >&2; exit 1' TERM INT
}

hex() { od -An -tx1 -v | tr -d ' \n'; }
