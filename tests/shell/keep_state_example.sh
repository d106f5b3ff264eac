#!/bin/sh
# quorvel-keys continues a kept session across runs, only when asked, and
# sets a damaged state file aside. Usage: keep_state_example.sh QUORVEL_KEYS
set -eu
keys=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config"
mkdir -p "$work/config/quorvel"
echo "keep-state = true" > "$work/config/quorvel/quorvel.conf"
fail() { echo "FAIL: $*" >&2; exit 1; }
five="X: +5.000000000000000000000000000000000000000000000000000000000E+0000"

# quorvel.conf never turns it on for a script.
"$keys" 2 enter 3 > /dev/null
[ ! -e "$work/state/quorvel/state" ] || fail "a state was kept without --keep-state"

"$keys" --keep-state 2 enter 3 > /dev/null
[ -s "$work/state/quorvel/state" ] || fail "no state kept"
"$keys" --keep-state + | grep -q "^$five " || fail "the kept session did not continue to 5"
# --seed after a kept state: the same draws as the seed alone.
"$keys" --keep-state --seed 7 random | grep "^X:" > "$work/a"
"$keys" --seed 7 random | grep "^X:" > "$work/b"
cmp -s "$work/a" "$work/b" || fail "--seed did not seed after the kept state"

echo "garbage" > "$work/state/quorvel/state"
"$keys" --keep-state 1 + 2> "$work/err" | grep -q "^X: +1.0" || fail "not started from zero"
[ "$(wc -l < "$work/err")" -eq 1 ] || fail "want one line on standard error"
grep -q "state.bad" "$work/err" || fail "the report names no state.bad"
[ "$(cat "$work/state/quorvel/state.bad")" = "garbage" ] || fail "the damaged file was not kept"
echo "ok"
