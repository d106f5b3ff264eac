#!/usr/bin/env bash
# Builds the Debian packages in a build directory and checks them. quorvel:
# its contents, its control fields, its dependencies, that the programs run
# from an extracted copy, that the desktop entry and the AppStream metainfo
# validate, that both manual pages format, and that lintian finds no error
# or warning. libquorvel-engine0 and libquorvel-engine-dev: their contents
# and control files, that a C program builds against an extracted copy of
# the two alone (pkg-config and CMake) and loads the library from there,
# and that lintian finds nothing at all, not even an informational tag.
# Usage: bash tools/package_check.sh [BUILD_DIR]   (default: build, configured
# and built)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)

fail() { echo "package check: $*" >&2; exit 1; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
deb=$build/quorvel_${version}_${arch}.deb
libdeb=$build/libquorvel-engine0_${version}_${arch}.deb
devdeb=$build/libquorvel-engine-dev_${version}_${arch}.deb
rm -f "$deb" "$libdeb" "$devdeb"
(cd "$build" && cpack -G DEB >/dev/null 2>&1) || fail "cpack failed"
for file in "$deb" "$libdeb" "$devdeb"; do
  [ -f "$file" ] || fail "cpack made no $(basename "$file")"
done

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

# ---------------------------------------------------------------------------
# The engine library's packages
# ---------------------------------------------------------------------------
libcontents=$(dpkg-deb -c "$libdeb" | awk '{print $6}')
devcontents=$(dpkg-deb -c "$devdeb" | awk '{print $6}')
soname=libquorvel-engine.so.0
grep -qE "^\./usr/lib/([^/]+/)?libquorvel-engine\.so\.$version\$" <<<"$libcontents" ||
  fail "$(basename "$libdeb") lacks libquorvel-engine.so.$version"
grep -qE "^\./usr/lib/([^/]+/)?$soname\$" <<<"$libcontents" ||
  fail "$(basename "$libdeb") lacks the $soname link"
for path in ./usr/include/quorvel/engine.h ./usr/lib/python3/dist-packages/quorvel_engine.py; do
  grep -qxF "$path" <<<"$devcontents" || fail "$path missing from $(basename "$devdeb")"
done
for pattern in 'libquorvel-engine\.so' 'pkgconfig/quorvel-engine\.pc' \
               'cmake/QuorvelEngine/QuorvelEngineConfig\.cmake' \
               'cmake/QuorvelEngine/QuorvelEngineConfigVersion\.cmake'; do
  grep -qE "^\./usr/lib/([^/]+/)?$pattern\$" <<<"$devcontents" ||
    fail "$(basename "$devdeb") lacks $pattern"
done
for package in libquorvel-engine0 libquorvel-engine-dev; do
  for file in copyright changelog.gz; do
    grep -qxF "./usr/share/doc/$package/$file" <<<"$libcontents"$'\n'"$devcontents" ||
      fail "$package has no $file"
  done
done
[ "$(dpkg-deb -f "$libdeb" Section)" = libs ] || fail "libquorvel-engine0 is not in section libs"
[ "$(dpkg-deb -f "$devdeb" Section)" = libdevel ] || fail "libquorvel-engine-dev is not in libdevel"
grep -qF "libquorvel-engine0 (= $version)" <<<"$(dpkg-deb -f "$devdeb" Depends)" ||
  fail "libquorvel-engine-dev does not depend on libquorvel-engine0 (= $version)"
control=$(dpkg-deb -I "$libdeb")
for file in symbols shlibs triggers; do
  grep -qE "^ +[0-9]+ bytes, +[0-9]+ lines +$file\b" <<<"$control" ||
    fail "libquorvel-engine0 has no $file control file"
done
! grep -qE '\b(postinst|postrm)\b' <<<"$control" ||
  fail "libquorvel-engine0 has maintainer scripts; the ldconfig trigger does their work"

# A C program against the two packages extracted into a scratch root, and
# nothing else: the .pc file through the sysroot, the CMake package with the
# system paths off. ldd shows the scratch library loaded.
root=$scratch/root
dpkg-deb -x "$libdeb" "$root"
dpkg-deb -x "$devdeb" "$root"
libdir=$(dirname "$(find "$root/usr/lib" -name "$soname" | head -n1)")
! readelf -S "$libdir/$soname" | grep -q '\.comment' || fail "$soname carries a .comment section"
pcdir=${libdir#"$root"}/pkgconfig
flags=$(PKG_CONFIG_LIBDIR="$root$pcdir" PKG_CONFIG_SYSROOT_DIR="$root" \
        pkg-config --cflags --libs quorvel-engine) || fail "pkg-config finds no quorvel-engine in $root"
cc -std=c11 -pedantic -Wall -Wextra -Werror tests/consumer/engine_example.c $flags \
  -o "$scratch/engine_example" || fail "the C example does not build against the packages ($flags)"
loaded=$(LD_LIBRARY_PATH=$libdir ldd "$scratch/engine_example")
grep -qF "$soname => $libdir/$soname " <<<"$loaded" ||
  fail "the example does not load $libdir/$soname: $loaded"
[ "$(LD_LIBRARY_PATH=$libdir "$scratch/engine_example" add 2 3)" = \
  "+5.000000000000000000000000000000000000000000000000000000000E+0000" ] ||
  fail "the example built against the packages does not compute 2 + 3"
cmake -S tests/consumer -B "$scratch/consumer" -DCMAKE_PREFIX_PATH="$root/usr" \
  -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF \
  -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF >"$scratch/consumer.log" 2>&1 &&
  cmake --build "$scratch/consumer" >>"$scratch/consumer.log" 2>&1 ||
  { cat "$scratch/consumer.log" >&2; fail "the examples do not build with find_package in $root"; }
loaded=$(ldd "$scratch/consumer/engine_example")
grep -qF "$soname => $libdir/$soname " <<<"$loaded" ||
  fail "the CMake-built example does not load $libdir/$soname: $loaded"
echo "package check: the engine packages build and run a C program from $(basename "$root")/ alone"

# lintian: nothing at all for the library packages, informational tags
# included (overrides are not used).
for file in "$libdeb" "$devdeb"; do
  out=$(lintian --display-info --tag-display-limit 0 "$file" 2>&1 |
    grep -v 'running with root privileges' || true)
  if grep -qE '^[EWIPX]: ' <<<"$out"; then
    echo "$out" >&2
    fail "lintian reports tags for $(basename "$file")"
  fi
done
echo "package check: lintian: no tag for libquorvel-engine0 and libquorvel-engine-dev"

echo "package check: $(basename "$libdeb") ($(du -k "$libdeb" | cut -f1) kB; Depends: $(dpkg-deb -f "$libdeb" Depends)) and $(basename "$devdeb") passed"
echo "package check: $(basename "$deb") passed ($(du -k "$deb" | cut -f1) kB; Depends: $depends)"
