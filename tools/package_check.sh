#!/usr/bin/env bash
# Builds the Debian package in a build directory and checks it: its contents,
# its dependencies, that the programs run from an extracted copy, that the
# desktop entry and the AppStream metainfo validate and that both manual pages
# format.
# Usage: bash tools/package_check.sh [BUILD_DIR]   (default: build, configured
# and built)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)

fail() { echo "package check: $*" >&2; exit 1; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
deb=$build/quorvel_${version}_${arch}.deb
rm -f "$deb"
(cd "$build" && cpack -G DEB >/dev/null 2>&1) || fail "cpack failed"
[ -f "$deb" ] || fail "cpack made no $(basename "$deb")"

# Contents: both programs, the desktop entry, icon, metainfo and manual pages.
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in ./usr/bin/quorvel ./usr/bin/quorvel-keys \
            ./usr/share/applications/quorvel.desktop \
            ./usr/share/icons/hicolor/64x64/apps/quorvel.png \
            ./usr/share/metainfo/org.quorvel.Quorvel.metainfo.xml \
            ./usr/share/man/man1/quorvel.1.gz ./usr/share/man/man1/quorvel-keys.1.gz; do
  grep -qxF "$path" <<<"$contents" || fail "$path missing from the package"
done
if grep -v '^\./usr/' <<<"$contents" | grep -qv '^\./$'; then
  fail "files outside /usr: $(grep -v '^\./usr/' <<<"$contents" | tr '\n' ' ')"
fi
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libsdl2-2.0-0' <<<"$depends" || fail "Depends lacks the SDL library: $depends"

# The programs run from an extracted copy.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"
[ "$("$scratch/usr/bin/quorvel" --version)" = "quorvel $version" ] ||
  fail "the extracted quorvel does not report version $version"
"$scratch/usr/bin/quorvel-keys" 2 enterkey 3 mathadd |
  grep -qx 'X: +5.000000000000000000000000000000000000000000000000000000000E+0000 00' ||
  fail "the extracted quorvel-keys does not compute 2 + 3"

desktop-file-validate "$scratch/usr/share/applications/quorvel.desktop"
appstreamcli validate --no-net "$scratch/usr/share/metainfo/org.quorvel.Quorvel.metainfo.xml" ||
  fail "the metainfo does not validate"
for page in quorvel quorvel-keys; do
  text=$(MANWIDTH=80 man -l "$scratch/usr/share/man/man1/$page.1.gz" 2>&1)
  grep -q '^SYNOPSIS' <<<"$text" || fail "man -l cannot format $page(1)"
done
echo "package check: $(basename "$deb") passed ($(du -k "$deb" | cut -f1) kB; Depends: $depends)"
