#!/usr/bin/env bash
# Builds the Debian package in a build directory and checks it: its contents,
# its control fields, its dependencies, that the programs run from an
# extracted copy, that the desktop entry and the AppStream metainfo validate,
# that both manual pages format, and that lintian finds no error or warning.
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

# Contents: both programs, the desktop entry, icons, metainfo, manual pages,
# copyright file and changelog.
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for path in ./usr/bin/quorvel ./usr/bin/quorvel-keys \
            ./usr/share/applications/quorvel.desktop \
            ./usr/share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/quorvel.png \
            ./usr/share/metainfo/org.quorvel.Quorvel.metainfo.xml \
            ./usr/share/man/man1/quorvel.1.gz ./usr/share/man/man1/quorvel-keys.1.gz \
            ./usr/share/doc/quorvel/copyright ./usr/share/doc/quorvel/changelog.gz; do
  grep -qxF "$path" <<<"$contents" || fail "$path missing from the package"
done
if grep -v '^\./usr/' <<<"$contents" | grep -qv '^\./$'; then
  fail "files outside /usr: $(grep -v '^\./usr/' <<<"$contents" | tr '\n' ' ')"
fi
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libsdl2-2.0-0' <<<"$depends" || fail "Depends lacks the SDL library: $depends"
! grep -q 'libsdl2-image' <<<"$depends" || fail "Depends names SDL2_image, which nothing uses: $depends"

# Control fields: a maintainer with an address, and a description whose body
# neither repeats the synopsis nor indents a paragraph break (" ." shown).
maintainer=$(dpkg-deb -f "$deb" Maintainer)
grep -qE '^[^<>]+ <[^<> ]+@[^<> ]+>$' <<<"$maintainer" || fail "Maintainer has no address: $maintainer"
description=$(dpkg-deb -f "$deb" Description)
synopsis=$(head -n1 <<<"$description")
[ "$(sed -n '2p' <<<"$description" | sed 's/^ //')" != "$synopsis" ] ||
  fail "the long description repeats the synopsis"
! grep -q '^  ' <<<"$description" || fail "the long description is indented twice"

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
# The programs keep no .comment section.
for program in quorvel quorvel-keys; do
  ! readelf -S "$scratch/usr/bin/$program" | grep -q '\.comment' ||
    fail "$program carries a .comment section"
done

# lintian: no error and no warning; the informational tags are listed.
lintian_out=$(lintian --display-info --tag-display-limit 0 "$deb" 2>&1 |
  grep -v 'running with root privileges' || true)
if grep -qE '^[EW]: ' <<<"$lintian_out"; then
  echo "$lintian_out" >&2
  fail "lintian reports errors or warnings"
fi
info_tags=$( (grep -E '^[IPX]: ' <<<"$lintian_out" || true) | awk '{print $3}' | sort |
  uniq -c | awk '{printf "%s%s (%d)", sep, $2, $1; sep=", "}')
echo "package check: lintian: no error or warning; informational: ${info_tags:-none}"

echo "package check: $(basename "$deb") passed ($(du -k "$deb" | cut -f1) kB; Depends: $depends)"
