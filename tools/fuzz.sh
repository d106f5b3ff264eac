#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: bash tools/fuzz.sh [SECONDS_PER_TARGET]   (default 60)
# Prints each target's execution count; any crash fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${QV_FUZZ_BUILD_DIR:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build" -DQV_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "$build"/tests/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  seeds=tests/fuzz/corpus/${name#fuzz_}
  mkdir -p "$work/$name"
  [ -d "$seeds" ] && cp -r "$seeds"/. "$work/$name"/
  log="$work/$name.log"
  if ! "$target" -max_total_time="$seconds" -print_final_stats=1 "$work/$name" >"$log" 2>&1; then
    tail -40 "$log"
    echo "$name: FAILED" >&2
    exit 1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  echo "$name: $runs executions in ${seconds}s, no crash"
done
