#!/usr/bin/env bash
# The real server keeps every name of the server-rule table exactly as serverName() says: each row's
# code goes into a config as Latin-1 bytes, the listen server reads it, and its log is compared.
# Usage: server_rules.sh PROBE [openarena] (gamerules_probe, which lists the rows with serverName()'s
# answers; Quake 3's baseq3 server unless openarena is asked for)
set -Eeuo pipefail
# shellcheck source=server_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/server_lib.sh"

PROBE=$1
GAME=${2:-}
if [ "$GAME" = openarena ]; then
    openarena_require
    kept_name() { openarena_name "$@"; }
else
    server_require
    kept_name() { server_name "$@"; }
fi
[ -x "$PROBE" ] || { echo "FAIL: no probe at $PROBE" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/glintwork-server-rules.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
trap 'echo "FAIL: out of time" >&2; exit 1' TERM INT
export SERVER_WORK=$WORK

# "5e31" -> "\x5e\x31", for printf %b.
byte_escapes() {
    local hex=$1 escapes=''
    while [ -n "$hex" ]; do
        escapes+="\\x${hex:0:2}"
        hex=${hex:2}
    done
    printf '%s' "$escapes"
}

rows=$("$PROBE" ${GAME:+"$GAME"})
[ -n "$rows" ] || { echo "FAIL: the probe listed no rows" >&2; exit 1; }
failures=0
count=0
while IFS='|' read -r code_hex expected_hex row; do
    count=$((count + 1))
    config="$WORK/q3config.cfg"
    printf 'seta name "%b"\n' "$(byte_escapes "$code_hex")" >"$config"
    if ! kept=$(kept_name "$config"); then
        echo "FAIL: $row: the server gave no name" >&2
        failures=$((failures + 1))
        continue
    fi
    kept_hex=$(printf '%s' "$kept" | od -An -tx1 -v | tr -d ' \n')
    if [ "$kept_hex" = "$expected_hex" ]; then
        echo "PASS: $row"
    else
        echo "FAIL: $row: sent $code_hex, the server kept $kept_hex (\"$kept\"), serverName() says $expected_hex" >&2
        failures=$((failures + 1))
    fi
done <<<"$rows"

[ "$failures" -eq 0 ] || { echo "FAIL: the server disagreed on $failures of $count names" >&2; exit 1; }
echo "PASS: the server agreed on all $count names"
