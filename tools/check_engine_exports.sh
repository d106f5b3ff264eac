#!/usr/bin/env bash
# Checks that a built libquorvel-engine exports exactly the symbols its
# Debian symbols file lists, under the soname the file names, and nothing
# but the bcd_ names of <quorvel/engine.h>.
# Usage: bash tools/check_engine_exports.sh LIBRARY SYMBOLS_FILE
set -euo pipefail
lib=$1 symbols=$2
fail() { echo "export check: $*" >&2; exit 1; }

soname=$(readelf -d "$lib" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')
[ -n "$soname" ] || fail "$lib has no soname"
head -n1 "$symbols" | grep -q "^$soname " || fail "$symbols does not describe $soname"
grep -q '^\* Build-Depends-Package: libquorvel-engine-dev$' "$symbols" ||
  fail "$symbols lacks its Build-Depends-Package field"

exported=$(nm -D --defined-only "$lib" | awk '{print $3}' | sort)
listed=$(sed -n 's/^ \([^@ ]*\)@Base .*/\1/p' "$symbols" | sort)
[ -n "$exported" ] || fail "$lib exports nothing"
extra=$(comm -23 <(echo "$exported") <(echo "$listed"))
missing=$(comm -13 <(echo "$exported") <(echo "$listed"))
[ -z "$extra" ] || fail "exported but not in $symbols: $(echo $extra)"
[ -z "$missing" ] || fail "in $symbols but not exported: $(echo $missing)"
! grep -qv '^bcd_' <<<"$exported" || fail "exports outside the bcd_ names"
# Every exported function is declared in the installed header.
header=$(dirname "$0")/../engine/include/quorvel/engine.h
for name in $exported; do
  grep -qE "\\b$name\\b" "$header" || fail "$name is exported but not in quorvel/engine.h"
done
echo "$(wc -l <<<"$exported") exports match $symbols"
