#!/usr/bin/env bash
# What the calculator costs while nobody uses it (a benchmark, not a test):
#   - X11: the window program's CPU time over 20 s (utime + stime from
#     /proc), in an Xvfb with a window manager (openbox), the pointer parked
#     outside the window, after start-up has come to rest; then the same
#     while minimised;
#   - Wayland: the same over 20 s with the window shown, nested in the Xvfb,
#     under weston (kiosk shell) at scale 1 and 2 and under sway (default
#     configuration, pixman renderer, as an unprivileged user) at 1, 1.5
#     and 2; with the peak resident size of each run (X11's too);
#   - the browser page: main-thread time per second of a visible and of a
#     hidden tab in headless Chromium (bench/idle_tab.mjs), with the page's
#     size and time to ready.
# Usage: bench/idle_cpu.sh [BUILD_DIR] [WEB_PAGE] [SECONDS]
#   (defaults: build, build-web/quorvel.html, 20; a missing page skips the
#   browser part; QV_IDLE_WAYLAND=0 skips the Wayland part)
# Needs Xvfb, openbox, xdotool; weston, sway (and setpriv as root) for
# Wayland; node and Debian's chromium for the page.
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

peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# Polls `test` (a command) every 0.1 s for up to `seconds`.
wait_until() {  # seconds command...
  local end=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.1
  done
}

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
Xvfb "$display" -ac -noreset -nolisten tcp -screen 0 1800x1400x24 >"$work/xvfb.log" 2>&1 &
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
echo "X11 (Xvfb + openbox), window shown, pointer outside: $(cpu_percent "$app" "$seconds") % CPU over $seconds s, peak $(peak_kb "$app") kB resident"
xdotool windowminimize --sync "$window" 2>/dev/null || xdotool windowminimize "$window"
sleep 1
echo "X11 (Xvfb + openbox), window minimised: $(cpu_percent "$app" "$seconds") % CPU over $seconds s"

kill "$app" 2>/dev/null || true
wait "$app" 2>/dev/null || true

# ---- Wayland -------------------------------------------------------------------
# The program on a compositor's socket, shown; its CPU over the period and
# its peak resident size, then it is stopped.
idle_on_wayland() {  # label, then the command that runs the program
  local label=$1
  shift
  "$@" >"$work/wayland.log" 2>&1 &
  local app=$!
  pids+=($app)
  sleep 5  # the start-up cue (1.5 s), the window shown, then rest
  kill -0 "$app" 2>/dev/null || { echo "$label: the program ended: $(tail -n 1 "$work/wayland.log")"; return; }
  echo "$label, window shown: $(cpu_percent "$app" "$seconds") % CPU over $seconds s, peak $(peak_kb "$app") kB resident"
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
}

if [ "${QV_IDLE_WAYLAND:-1}" = 1 ]; then
  run_env=(SDL_VIDEODRIVER=wayland QUORVEL_NO_MESSAGE_BOX=1 SDL_AUDIODRIVER=dummy XDG_STATE_HOME="$work")
  for scale in 1 2; do
    runtime=$work/weston-$scale
    mkdir -m 0700 "$runtime"
    XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --shell=kiosk-shell.so \
      --socket=idle --width=800 --height=600 --scale="$scale" --idle-time=0 >"$work/weston.log" 2>&1 &
    compositor=$!
    pids+=($compositor)
    if wait_until 15 test -S "$runtime/idle"; then
      idle_on_wayland "weston scale $scale" env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=idle \
        "${run_env[@]}" "$quorvel" --no-keep-state
    else
      echo "weston scale $scale: did not start"
    fi
    kill "$compositor" 2>/dev/null || true
    wait "$compositor" 2>/dev/null || true
  done

  # sway refuses root: as root it runs as the user tools/sway_check.sh uses.
  runner=()
  if [ "$(id -u)" -eq 0 ]; then
    id quorvel-check >/dev/null 2>&1 \
      || useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin quorvel-check
    runner=(setpriv --reuid=quorvel-check --regid=quorvel-check --init-groups)
  fi
  chmod 0755 "$work"
  runtime=$work/sway
  mkdir -m 0700 "$runtime"
  [ ${#runner[@]} -eq 0 ] || chown quorvel-check: "$runtime"
  user_env=(HOME="$runtime" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$runtime")
  (exec "${runner[@]}" env -i "${user_env[@]}" DISPLAY="$DISPLAY" WLR_BACKENDS=x11 \
    WLR_RENDERER=pixman sway -c /etc/sway/config >"$work/sway.log" 2>&1) &
  compositor=$!
  pids+=($compositor)
  if wait_until 20 sh -c "ls '$runtime'/sway-ipc.*.sock && ls '$runtime'/wayland-?"; then
    user_env+=(SWAYSOCK="$(ls "$runtime"/sway-ipc.*.sock)" WAYLAND_DISPLAY="$(basename "$(ls "$runtime"/wayland-?)")")
    for scale in 1 1.5 2; do
      "${runner[@]}" env -i "${user_env[@]}" swaymsg output X11-1 mode 1700x1300 scale "$scale" >/dev/null
      xdotool mousemove 1790 1390  # outside the output
      idle_on_wayland "sway scale $scale" "${runner[@]}" env -i "${user_env[@]}" "${run_env[@]}" \
        "$quorvel" --no-keep-state
    done
  else
    echo "sway: did not start"
  fi
  kill "$compositor" 2>/dev/null || true
  wait "$compositor" 2>/dev/null || true
fi

if [ -f "$page" ]; then
  node "$root/bench/idle_tab.mjs" "$page" "$seconds"
else
  echo "no page at $page: the browser part is skipped"
fi
