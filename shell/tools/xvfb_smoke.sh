#!/usr/bin/env bash
# Runs the window on a private Xvfb, types 1 2 ENTER 3 + with xdotool,
# saves a screenshot, then clicks the close key and checks the exit status.
# Usage: shell/tools/xvfb_smoke.sh [path/to/quorvel] [screenshot.png]
set -euo pipefail
binary=${1:-build/shell/quorvel}
shot=${2:-/tmp/quorvel-smoke.png}
export DISPLAY=:96
Xvfb "$DISPLAY" -screen 0 800x600x24 >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
sleep 1
SDL_AUDIODRIVER=dummy "$binary" &
app_pid=$!
sleep 5  # please-wait cue and start-up
# On an 800 x 600 screen the centred window sits at (0, 0).
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.3; }
click 570 470   # 1
click 634 470   # 2
click 634 582   # ENTER
click 698 470   # 3
click 762 554   # +
import -window root "$shot"
click 782 23    # close: the closing cue, then the window ends
status=0
wait "$app_pid" || status=$?
echo "screenshot: $shot; exit status: $status"
exit "$status"
