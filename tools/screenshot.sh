#!/usr/bin/env bash
# Takes the window's picture: starts quorvel on a private Xvfb, waits for its
# window, types keys with xdotool (X key names, one key per argument), saves
# a PNG with ImageMagick's import and stops the program.
#
# Usage: tools/screenshot.sh [-b BINARY] [-o OUTPUT.png] [-s SCALE] [KEY...]
#   -b  the quorvel program (default build/shell/quorvel)
#   -o  the picture (default docs/screenshot.png)
#   -s  QUORVEL_SCALE for the run (default 1)
#   KEY defaults to: 1 Return 7 slash   (1 ENTER 7 /, all 56 digits of 1/7)
# Needs Xvfb, xdotool and ImageMagick. Exit status: 0, or 1 when the window
# never appeared or the program failed.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
binary=$root/build/shell/quorvel
output=$root/docs/screenshot.png
scale=1
while getopts "b:o:s:" opt; do
  case $opt in
    b) binary=$OPTARG ;;
    o) output=$OPTARG ;;
    s) scale=$OPTARG ;;
    *) sed -n '2,12p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
keys=("$@")
[ ${#keys[@]} -eq 0 ] && keys=(1 Return 7 slash)

width=$((800 * scale))
height=$((600 * scale))
# A free display number: the first without a lock file from :140 on.
display=140
while [ -e "/tmp/.X${display}-lock" ]; do display=$((display + 1)); done
export DISPLAY=:$display

Xvfb "$DISPLAY" -screen 0 "${width}x${height}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

SDL_AUDIODRIVER=dummy QUORVEL_SCALE=$scale "$binary" &
app_pid=$!
# The window appears after the please-wait cue; the pointer 1500 ms later.
if ! timeout 20 xdotool search --sync --onlyvisible --name '^Quorvel$' >/dev/null; then
  echo "screenshot.sh: the window did not appear" >&2
  exit 1
fi
sleep 2.5
# The screen is the window's size, so the window sits at (0, 0). Point at the
# title, which is no key, so the keyboard focus follows the pointer there.
xdotool mousemove $((400 * scale)) $((40 * scale))
sleep 0.3
for key in "${keys[@]}"; do
  xdotool key "$key"
  sleep 0.3
done
sleep 0.5
mkdir -p "$(dirname "$output")"
import -window root -define png:exclude-chunks=date,time "$output"

kill -TERM "$app_pid"  # SDL turns it into a quit request: a normal close
status=0
wait "$app_pid" || status=$?
app_pid=
echo "screenshot.sh: wrote $output (quorvel exit status $status)"
[ "$status" -eq 0 ] || exit 1
