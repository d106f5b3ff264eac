#!/usr/bin/env bash
# Measures the window's CPU use while idle: starts quorvel (on $DISPLAY, or
# on a private Xvfb when none is set), lets start-up finish, then samples its
# CPU time over a period. Prints the percentage and fails above the limit.
# Usage: shell/tools/idle_cpu.sh [path/to/quorvel] [seconds] [limit-percent]
set -euo pipefail
binary=${1:-build/shell/quorvel}
seconds=${2:-10}
limit=${3:-2}

xvfb_pid=
if [ -z "${DISPLAY:-}" ]; then
  export DISPLAY=:97
  Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  sleep 1
fi
SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$binary" >/dev/null 2>&1 &
app_pid=$!
cleanup() {
  kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

sleep 5  # please-wait cue, first paint, start-up timer
ticks() { awk '{print $14 + $15}' "/proc/$app_pid/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
percent=$(awk -v a="$after" -v b="$before" -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "%.2f", (a - b) * 100 / (hz * s) }')
echo "idle CPU: ${percent}% over ${seconds}s"
awk -v p="$percent" -v l="$limit" 'BEGIN { exit !(p < l) }'
