#!/usr/bin/env bash
# Installs the engine library from a build into a scratch prefix, moves the
# prefix elsewhere (the CMake package and the .pc file must not care), then
# builds the consumer examples of tests/consumer there as another project
# would: the C example with CMake's find_package and again with pkg-config,
# and the C++ example with find_package. Each runs a table of operations
# that call one engine entry directly, and its output is compared with what
# quorvel-keys prints for the same keys.
# Usage: bash tools/engine_consumer_check.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
src=$(pwd)
build=$(cd "${1:-build}" && pwd)
keys=$build/shell/quorvel-keys

fail() { echo "consumer check: $*" >&2; exit 1; }
[ -x "$keys" ] || fail "no $keys: build the tree first"
[ -f "$build/engine/libquorvel-engine.so.0" ] || fail "no shared engine library in $build"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for component in engine engine-dev; do
  cmake --install "$build" --prefix "$scratch/staged" --component "$component" >/dev/null
done
mv "$scratch/staged" "$scratch/prefix"
prefix=$scratch/prefix
libdir=$(dirname "$(find "$prefix" -name 'libquorvel-engine.so.0' | head -n1)")

# CMake: the scratch prefix only, no system or user package registry.
cmake -S tests/consumer -B "$scratch/cmake-build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF \
  >"$scratch/cmake.log" 2>&1 || { cat "$scratch/cmake.log" >&2; fail "find_package failed"; }
cmake --build "$scratch/cmake-build" >"$scratch/build.log" 2>&1 ||
  { cat "$scratch/build.log" >&2; fail "the examples do not build with find_package"; }

# pkg-config: the .pc file of the scratch prefix only.
flags=$(PKG_CONFIG_LIBDIR="$libdir/pkgconfig" pkg-config --cflags --libs quorvel-engine) ||
  fail "pkg-config does not find quorvel-engine"
cc -std=c11 -pedantic -Wall -Wextra -Werror tests/consumer/engine_example.c $flags \
  -o "$scratch/engine_example_pc" || fail "the C example does not build with pkg-config"

# The library each example loads is the scratch one.
for program in "$scratch/cmake-build/engine_example" "$scratch/cmake-build/engine_example_cxx"; do
  loaded=$(ldd "$program")
  grep -qF "libquorvel-engine.so.0 => $libdir/" <<<"$loaded" ||
    fail "$(basename "$program") does not load the scratch library: $loaded"
done
loaded=$(LD_LIBRARY_PATH=$libdir ldd "$scratch/engine_example_pc")
grep -qF "libquorvel-engine.so.0 => $libdir/" <<<"$loaded" ||
  fail "the pkg-config build does not load $libdir: $loaded"

# OP A [B] and the keys that compute the same on the calculator (radians).
table=(
  "add 2 3|2 enterkey 3 mathadd"
  "sub 1.5 7.25|1.5 enterkey 7.25 mathsub"
  "mul 3.14159 -2.5|3.14159 enterkey -2.5 mathmul"
  "div 1 3|1 enterkey 3 mathdiv"
  "div 22 -7E-30|22 enterkey -7E-30 mathdiv"
  "sqrt 2|2 sqrt_x"
  "sqrt 1.234E-77|1.234E-77 sqrt_x"
  "ln 10|10 loge"
  "ln 0.001|.001 loge"
  "ln 1.0000001|1.0000001 loge"
  "exp 1|1 e2x"
  "exp -2.5|-2.5 e2x"
  "exp 2000|2000 e2x"
  "sin 1|1 sine"
  "sin 100|100 sine"
  "sin 1E-20|1E-20 sine"
  "pow 2 0.5|2 enterkey .5 y2x"
  "pow 7.5 -3.2|7.5 enterkey -3.2 y2x"
  "pow 10 2.5|10 enterkey 2.5 y2x"
)
checked=0
for row in "${table[@]}"; do
  args=${row%%|*} script=${row#*|}
  # shellcheck disable=SC2086
  expected=$("$keys" $script | awk '$1 == "X:" {print $2}')
  [ -n "$expected" ] || fail "quorvel-keys printed no X for: $script"
  # shellcheck disable=SC2086
  for program in "$scratch/cmake-build/engine_example" "$scratch/cmake-build/engine_example_cxx" \
                 "$scratch/engine_example_pc"; do
    got=$(LD_LIBRARY_PATH=$libdir "$program" $args)
    [ "$got" = "$expected" ] ||
      fail "$(basename "$program") $args gives $got, quorvel-keys ($script) $expected"
    checked=$((checked + 1))
  done
done
echo "consumer check: find_package (C, C++) and pkg-config (C) builds agree with quorvel-keys on $checked results"
