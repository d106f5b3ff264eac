#!/usr/bin/env bash
# What the calculator costs while nobody uses it (a benchmark, not a test):
#   - X11: the window program's CPU time over 20 s (utime + stime from
#     /proc), in an Xvfb with a window manager (openbox), the pointer parked
#     outside the window, after start-up has come to rest; then the same
#     while minimised;
#   - the browser page: main-thread time per second of a visible and of a
#     hidden tab in headless Chromium (bench/idle_tab.mjs), with the page's
#     size and time to ready.
# Usage: bench/idle_cpu.sh [BUILD_DIR] [WEB_PAGE] [SECONDS]
#   (defaults: build, build-web/quorvel.html, 20; a missing page skips the
#   browser part)
# Needs Xvfb, openbox, xdotool; node and Debian's chromium for the page.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
page=${2:-$root/build-web/quorvel.html}
seconds=${3:-20}
quorvel=$build/shell/quorvel

work=$(mktemp -d /tmp/quorvel-idle.XXXXXX)
pids=()
cleanup() {
  local p
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    p=${pids[i]}
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Clock ticks of CPU (user + system) a process has used.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Per cent of one CPU the process used over `seconds`.
cpu_percent() {  # pid seconds
  local before after start end
  before=$(cpu_ticks "$1")
  start=$(date +%s%N)
  sleep "$2"
  after=$(cpu_ticks "$1")
  end=$(date +%s%N)
  awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v ns="$((end - start))" \
    'BEGIN { printf "%.2f", 100 * t / hz / (ns / 1e9) }'
}

display=
for n in 80 81 82 83 84 85 86 87 88 89; do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=:$n; break; fi
done
[ -n "$display" ] || { echo "idle_cpu: no free X display among :80 to :89" >&2; exit 1; }
Xvfb "$display" -noreset -nolisten tcp -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox --config-file /etc/xdg/openbox/rc.xml >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
xdotool mousemove 1270 1014

XDG_STATE_HOME=$work QUORVEL_NO_MESSAGE_BOX=1 SDL_AUDIODRIVER=dummy "$quorvel" --no-keep-state \
  >"$work/quorvel.log" 2>&1 &
app=$!
pids+=($app)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvel$' | head -n 1)
sleep 3  # the start-up timer (1.5 s after the first paint), then rest
echo "X11 (Xvfb + openbox), window shown, pointer outside: $(cpu_percent "$app" "$seconds") % CPU over $seconds s"
xdotool windowminimize --sync "$window" 2>/dev/null || xdotool windowminimize "$window"
sleep 1
echo "X11 (Xvfb + openbox), window minimised: $(cpu_percent "$app" "$seconds") % CPU over $seconds s"

if [ -f "$page" ]; then
  node "$root/bench/idle_tab.mjs" "$page" "$seconds"
else
  echo "no page at $page: the browser part is skipped"
fi
