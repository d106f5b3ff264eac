#!/usr/bin/env bash
# Runs the window program on real display servers and checks what a user
# sees and gets:
#   - without any display: exit status 1 and one line, within seconds;
#   - X11 (Xvfb) with US, German and French (AZERTY) layouts: the physical
#     keys a user of each layout presses (setxkbmap, xdotool) give the right
#     number, read back through Ctrl+C and xclip; "1,5" pastes as 1.5;
#   - on each layout and on Wayland, a sample of the keys' bindings (letters
#     typed where the layout has them, F-keys with Shift, Insert, STORE and
#     RECALL with a register), read back through Ctrl+C;
#   - Wayland (weston nested in the Xvfb, SDL_VIDEODRIVER=wayland), at scale
#     1 and 2: typed keys, Ctrl+C read by wl-paste, Ctrl+V of what wl-copy
#     put there (also after the calculator copied);
#   - each time, a screenshot whose calculator area equals the picture
#     quorvel-keys --png draws for the same keys (the date label, the
#     pointer-coordinate labels and the animated logo masked);
#   - the window program's peak resident size on X11 and on Wayland;
#   - X11 with a window manager (openbox): a close request (SIGTERM, SIGINT,
#     the window manager's close on Alt+F4) ends the program with status 0
#     and its kept state saved, at once in every state: during the start-up
#     please-wait, the display test, the arithmetic alert, the Fibonacci
#     notice; the time from the request to the exit is reported. A quick
#     click on the background starts no drag; a drag moves the window by
#     the pointer's travel;
#   - on Wayland also: a quick click on the background starts no drag;
#     Alt+F4 closes the window as a close request (status 0, state kept); no
#     sdl-shared-* file is left in $XDG_RUNTIME_DIR while it runs, after it
#     closes, or after it is killed. (A paste from a sender that answers
#     after a pause is checked under sway: weston serves a program only
#     through its oldest clipboard device, which is SDL's.)
#   - then the sway stage, tools/sway_check.sh.
# Usage: tools/display_check.sh [BUILD_DIR]   (default: build)
# Needs Xvfb, setxkbmap, xdotool, xclip, weston, wl-clipboard, ImageMagick,
# openbox; for the sway stage (tools/sway_check.sh) sway, grim and python3-pil.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
quorvel=$build/shell/quorvel
keys=$build/shell/quorvel-keys
start_time=$(date +%s)
# shellcheck source=window_checks.sh
. "$root/tools/window_checks.sh"

work=$(mktemp -d /tmp/quorvel-display.XXXXXX)
chmod 0700 "$work"
pids=()
cleanup() {
  local p
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    p=${pids[i]}
    kill "$p" 2>/dev/null || true
  done
  # Whatever has not ended a second later is killed.
  sleep 0.2
  for p in "${pids[@]}"; do
    for _ in 1 2 3 4 5; do kill -0 "$p" 2>/dev/null || break; sleep 0.2; done
    kill -KILL "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "display_check: FAIL: $*" >&2
  for log in "$work"/*.log; do
    [ -s "$log" ] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
  done
  exit 1
}
note() { echo "display_check: $*"; }


# ---- no display ----------------------------------------------------------------
no_display() {
  local label=$1
  shift
  local start=$SECONDS status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" QUORVEL_NO_MESSAGE_BOX=1 \
    SDL_AUDIODRIVER=dummy timeout 10 "$quorvel" >"$work/nodisplay.out" 2>"$work/nodisplay.err" \
    || status=$?
  local took=$((SECONDS - start)) lines
  lines=$(wc -l <"$work/nodisplay.err")
  [ "$status" -eq 1 ] || fail "no display ($label): exit status $status, wanted 1"
  [ "$lines" -eq 1 ] || fail "no display ($label): $lines lines on stderr, wanted 1"
  grep -q '^quorvel: no display could be opened (tried DISPLAY, not set; WAYLAND_DISPLAY, not set)$' \
    "$work/nodisplay.err" || fail "no display ($label): said '$(cat "$work/nodisplay.err")'"
  [ "$took" -le 3 ] || fail "no display ($label): took ${took} s"
  note "no display ($label): status 1, '$(cat "$work/nodisplay.err")'"
}
mkdir -m 0700 "$work/empty-runtime"
no_display "no XDG_RUNTIME_DIR" -u XDG_RUNTIME_DIR
no_display "empty XDG_RUNTIME_DIR" XDG_RUNTIME_DIR="$work/empty-runtime"

# ---- the X server ----------------------------------------------------------------
# A free display among :70..:79. Large enough for weston's 1600 x 1200 output
# at scale 2 with room beside it to park the pointer.
display=
for n in 70 71 72 73 74 75 76 77 78 79; do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=:$n; break; fi
done
[ -n "$display" ] || fail "no free X display among :70 to :79"
# -noreset: otherwise the server resets as its last client leaves, and the
# layout set by setxkbmap is gone.
Xvfb "$display" -noreset -nolisten tcp -screen 0 1700x1300x24 >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
qv_wait_for_output 10 ok sh -c 'xdpyinfo >/dev/null && echo ok' >/dev/null \
  || fail "Xvfb $display did not start"
xdotool mousemove 1690 1290  # parked outside every window

# The reference picture of a key script, the logo and labels masked.
mask() {  # in out [scale]
  local k=${3:-1}
  convert "$1" -fill black -draw "rectangle $((72 * k)),$((8 * k)) $((172 * k - 1)),$((88 * k - 1))" \
    -draw "rectangle $((86 * k)),$((86 * k)) $((721 * k - 1)),$((113 * k - 1))" "$2"
}
reference() {  # out.png TOKEN...
  local out=$1
  shift
  "$keys" --seed 1 --png "$work/ref-raw.png" "$@" >/dev/null || fail "quorvel-keys $*"
  mask "$work/ref-raw.png" "$out"
}
# Waits until the screen area at (x, y), `scale` pixels per canvas pixel,
# equals the reference; the number of differing pixels otherwise.
screen_matches() {  # x y scale reference.png [seconds]
  local x=$1 y=$2 scale=$3 ref=$4 size=$((800 * $3))x$((600 * $3))
  local end=$((SECONDS + ${5:-10})) diff=
  while :; do
    import -window root -crop "${size}+${x}+${y}" +repage "$work/shot-raw.png" 2>/dev/null
    if [ "$scale" -ne 1 ]; then
      # Whole pixels: every 2 x 2 block is one canvas pixel; sample one.
      mask "$work/shot-raw.png" "$work/shot-raw.png" "$scale"
      convert "$work/shot-raw.png" -sample 50% "$work/shot-down.png"
      convert "$work/shot-down.png" -sample 200% "$work/shot-up.png"
      local blocks
      blocks=$(compare -metric AE "$work/shot-raw.png" "$work/shot-up.png" null: 2>&1 || true)
      [ "$blocks" = 0 ] || { diff="not whole pixels ($blocks)"; }
      cp "$work/shot-down.png" "$work/shot-raw.png"
    fi
    mask "$work/shot-raw.png" "$work/shot.png"
    local d
    d=$(compare -metric AE "$work/shot.png" "$ref" null: 2>&1 || true)
    if [ "$d" = 0 ] && [ -z "$diff" ]; then return 0; fi
    [ -n "$diff" ] || diff=$d
    if [ $SECONDS -ge $end ]; then
      cp "$work/shot-raw.png" /tmp/quorvel-display-check-last.png
      echo "$diff differing pixels (screenshot: /tmp/quorvel-display-check-last.png)"
      return 1
    fi
    diff=
    sleep 0.3
  done
}

# Peak resident kilobytes of a running process.
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# Stops the window program as the window system would (a quit request).
stop_program() {
  kill -TERM "$1" 2>/dev/null || true
  local status=0
  wait "$1" || status=$?
  [ "$status" -eq 0 ] || fail "the window program ended with status $status"
}

press() { xdotool key --delay 40 "$@"; }

# ---- key bindings: a sample, pressed on every layout and server ----------------------
# Characters are typed as the layout types them (xdotool type finds each
# one's key: y is where z is on a German keyboard, q where a is on a French
# one); the named keys are pressed by name. Each result is read back through
# Ctrl+C with `read` (a command printing the clipboard).
bindings_sample() {  # label read-command...
  local label=$1 got
  shift
  local -a read=("$@")
  sample() {  # want what, then xdotool actions as "key:NAME..." or "type:TEXT"
    local want=$1 what=$2 step
    shift 2
    press Escape
    for step in "$@"; do
      case $step in
        key:*) press ${step#key:} ;;
        type:*) xdotool type --delay 40 "${step#type:}" ;;
      esac
    done
    press ctrl+c
    got=$(qv_wait_for_output 5 "$want" "${read[@]}") \
      || fail "$label: $what copied '$got', wanted $want"
  }
  sample 3 "9 q (square root)" type:9q
  sample 32 "2 Return 5 y (y^x)" type:2 key:Return type:5y
  sample 0 "1 Shift+F3 (arc cosine)" type:1 key:shift+F3
  sample 8 "4 Insert (dup) +" type:4 key:Insert type:+
  sample 7 "7 s c (STORE into R12), Escape, r c (RECALL R12)" type:7sc key:Escape type:rc
  note "$label: bindings q, y, Shift+F3, Insert, s c and r c as typed on the layout"
}

# ---- X11 and the keyboard layouts ----------------------------------------------------
xclip_text() { xclip -o -selection clipboard; }

run_x11() {  # layout, then the key groups (each a quoted list of xdotool keys)
  local layout=$1 six=$2 four=$3 star=$4 one=$5 comma=$6 five=$7
  setxkbmap -display "$DISPLAY" "$layout"
  QUORVEL_NO_MESSAGE_BOX=1 SDL_AUDIODRIVER=dummy "$quorvel" >"$work/x11-$layout.log" 2>&1 &
  local app=$!
  pids+=($app)
  local window
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvel$' | head -n 1) \
    || fail "X11 $layout: the window did not appear"
  xdotool windowfocus --sync "$window"
  local geometry x y
  geometry=$(xdotool getwindowgeometry --shell "$window")
  x=$(sed -n 's/^X=//p' <<<"$geometry")
  y=$(sed -n 's/^Y=//p' <<<"$geometry")

  # 6 ENTER 4 * = 24
  press $six Return $four $star ctrl+c
  local got
  got=$(qv_wait_for_output 5 24 xclip_text) || fail "X11 $layout: 6 Return 4 * copied '$got', wanted 24"
  if [ "$layout" = us ]; then
    local diff
    diff=$(screen_matches "$x" "$y" 1 "$work/ref-24.png") \
      || fail "X11: the window differs from quorvel-keys' picture: $diff"
    note "X11: the window equals quorvel-keys' picture of 6 enter 4 *"
  fi
  # ESC (CLR), then 1,5 typed with the layout's comma
  press Escape $one $comma $five ctrl+c
  got=$(qv_wait_for_output 5 1.5 xclip_text) || fail "X11 $layout: 1,5 copied '$got', wanted 1.5"
  # the keypad's *: its text is not taken twice (twice would give 0)
  press Escape $six Return $four KP_Multiply ctrl+c
  got=$(qv_wait_for_output 5 24 xclip_text) || fail "X11 $layout: 6 Return 4 keypad-* copied '$got', wanted 24"
  # a pasted decimal comma
  printf '2,5' | xclip -selection clipboard -i
  press ctrl+v $four $star ctrl+c  # wait: 2,5 pasted, then 4 *: 10
  got=$(qv_wait_for_output 5 10 xclip_text) || fail "X11 $layout: paste of 2,5 then 4 * gave '$got', wanted 10"
  note "X11 $layout: 6 Return 4 * = 24, 1,5 = 1.5, keypad * once, pasted 2,5 = 2.5"
  bindings_sample "X11 $layout" xclip_text
  if [ "$layout" = us ]; then x11_peak=$(peak_kb "$app"); fi
  stop_program "$app"
}

reference "$work/ref-24.png" 6 enter 4 '*'
x11_peak=
run_x11 us "6" "4" "shift+8" "1" "comma" "5"
# German: * is Shift with the + key; the comma key is the decimal point.
run_x11 de "6" "4" "shift+plus" "1" "comma" "5"
# French AZERTY: the top-row digits need Shift; * has a key of its own.
run_x11 fr "shift+minus" "shift+apostrophe" "asterisk" "shift+ampersand" "comma" "shift+parenleft"
setxkbmap -display "$DISPLAY" us

# ---- close requests (X11 with a window manager) ------------------------------------------
# Milliseconds since the epoch.
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Waits (polling, 10 s at most) for the process to end; sets `took` to the
# milliseconds from `since` to its end and checks its status is 0.
exit_time() {  # pid since what
  local pid=$1 since=$2 what=$3 end=$((SECONDS + 10))
  while kill -0 "$pid" 2>/dev/null; do
    grep -q '^State:.*Z' "/proc/$pid/status" 2>/dev/null && break
    [ $SECONDS -ge $end ] && fail "close $what: the program was still running 10 s later"
    sleep 0.005
  done
  took=$(($(now_ms) - since))
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "close $what: exit status $status, wanted 0"
}

# One close request in one state. `state` is one of please-wait,
# display-test, alert, notice; `how` one of TERM, INT, alt+F4.
close_case() {  # state how
  local state=$1 how=$2 home=$work/close-$1-${2//+/-}
  mkdir -p "$home"
  # A session kept from before (5 in X): still there after the close.
  XDG_STATE_HOME=$home "$keys" --keep-state 5 enter >/dev/null || fail "quorvel-keys --keep-state 5 enter"
  # SIGINT as a terminal sends it: not ignored, as a background job would have it.
  XDG_STATE_HOME=$home QUORVEL_NO_MESSAGE_BOX=1 SDL_AUDIODRIVER=dummy env --default-signal=INT \
    "$quorvel" --keep-state >"$work/close.log" 2>&1 &
  local app=$!
  pids+=($app)
  local window
  if [ "$state" = please-wait ]; then
    # The window exists, hidden, while the please-wait cue plays.
    window=$(timeout 10 xdotool search --sync --name '^Quorvel$' | head -n 1) \
      || fail "close $state: no window"
    xdotool search --onlyvisible --name '^Quorvel$' >/dev/null \
      && fail "close $state: the window showed before the cue ended"
  else
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvel$' | head -n 1) \
      || fail "close $state: the window did not appear"
    xdotool windowfocus --sync "$window"
    local geometry x y
    geometry=$(xdotool getwindowgeometry --shell "$window")
    x=$(sed -n 's/^X=//p' <<<"$geometry")
    y=$(sed -n 's/^Y=//p' <<<"$geometry")
    case $state in
      display-test)  # 7 ENTER, then DIAGNOSTICS (93, 578, 56 x 18) clicked
        press 7 Return
        xdotool mousemove $((x + 120)) $((y + 586)) click 1 ;;
      alert)  # 1 ENTER 0 /: the divide-by-zero alert for 4 s
        press 1 Return 0 slash ;;
      notice)  # 2.5, then Fibonacci (252, 470, 60 x 24): a notice for 2 s
        press 2 period 5
        xdotool mousemove $((x + 282)) $((y + 482)) click 1 ;;
    esac
    # Into the busy period: the request comes half a second in.
    sleep 0.5
  fi
  local since
  since=$(now_ms)
  case $how in
    TERM | INT) kill -"$how" "$app" ;;
    *) xdotool key --window "$window" "$how" 2>/dev/null || xdotool key "$how" ;;
  esac
  exit_time "$app" "$since" "$state ($how)"
  [ -s "$home/quorvel/state" ] || fail "close $state ($how): no kept state saved"
  if [ "$state" = please-wait ]; then
    grep -q '^X .*+5\.0000' "$home/quorvel/state" || fail "close $state ($how): the kept state was lost"
  fi
  if [ "$state" = display-test ]; then
    # The test's end still came: the stack is cleared (no 7 kept).
    grep -q '7\.0000' "$home/quorvel/state" && fail "close $state ($how): the stack was not cleared"
  fi
  if [ "$state" = alert ]; then
    grep -q '1\.0000' "$home/quorvel/state" || fail "close $state ($how): the kept state lost Y = 1"
  fi
  [ "$took" -le 1000 ] || fail "close $state ($how): ended ${took} ms after the request"
  note "close $state ($how): status 0, state kept, ended ${took} ms after the request"
  close_times+=("$took")
}

openbox --config-file /etc/xdg/openbox/rc.xml >"$work/openbox.log" 2>&1 &
wm=$!
pids+=($wm)
qv_wait_for_output 10 ok sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window && echo ok' >/dev/null \
  || fail "openbox did not start"
close_times=()
for how in TERM INT alt+F4; do
  for state in please-wait display-test alert notice; do
    [ "$how" = alt+F4 ] && [ "$state" = please-wait ] && continue  # no window to close yet
    close_case "$state" "$how"
  done
done
max=0
for t in "${close_times[@]}"; do [ "$t" -gt "$max" ] && max=$t; done
note "close requests: ${#close_times[@]} cases, longest ${max} ms from request to exit"

# Dragging by the background under the window manager.
QUORVEL_NO_MESSAGE_BOX=1 SDL_AUDIODRIVER=dummy "$quorvel" >"$work/drag.log" 2>&1 &
app=$!
pids+=($app)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quorvel$' | head -n 1) \
  || fail "drag: the window did not appear"
xdotool windowfocus --sync "$window"
read -r wx wy <<<"$(qv_window_position "$window")"
why=$(qv_quick_click "$wx" "$wy" 1 xclip_text) || fail "X11 (openbox): $why"
[ "$(qv_window_position "$window")" = "$wx $wy" ] \
  || fail "X11 (openbox): a quick click on the background moved the window"
why=$(qv_drag_x11 "$window") || fail "X11 (openbox): $why"
note "X11 (openbox): a quick click on the background starts no drag; a drag by (40, 30) moves the window by (40, 30)"
stop_program "$app"
kill "$wm" 2>/dev/null || true
wait "$wm" 2>/dev/null || true

# ---- Wayland ------------------------------------------------------------------------
run_wayland() {  # scale
  local scale=$1
  local runtime=$work/runtime-$scale socket=quorvel-check-$scale
  mkdir -m 0700 "$runtime"
  # The kiosk shell shows the one window in the middle of an output of its
  # size: the window sits at the output's origin.
  XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --shell=kiosk-shell.so \
    --socket="$socket" --width=800 --height=600 --scale="$scale" --idle-time=0 \
    >"$work/weston-$scale.log" 2>&1 &
  local compositor=$!
  pids+=($compositor)
  qv_wait_for_output 15 ok sh -c "[ -S '$runtime/$socket' ] && echo ok" >/dev/null \
    || fail "weston (scale $scale) did not start"
  local output
  output=$(qv_wait_for_output 10 found sh -c "xwininfo -root -children | grep -q 'Weston Compositor' && echo found") \
    || fail "weston (scale $scale) shows no output window"
  output=$(xwininfo -root -children | awk '/Weston Compositor/ { print $1; exit }')
  export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket
  local home=$work/wayland-state-$scale
  mkdir -p "$home"
  # Both servers are there; SDL_VIDEODRIVER picks Wayland. QUORVEL_SCALE=2
  # must not double the window again at compositor scale 2.
  XDG_STATE_HOME=$home SDL_VIDEODRIVER=wayland QUORVEL_SCALE=$scale QUORVEL_NO_MESSAGE_BOX=1 \
    SDL_AUDIODRIVER=dummy "$quorvel" --keep-state >"$work/wayland-$scale.log" 2>&1 &
  local app=$!
  pids+=($app)
  xdotool windowfocus --sync "$output"
  # Weston draws its pointer where the X pointer last left its window: over
  # the logo, which is masked.
  xdotool mousemove $((100 * scale)) $((20 * scale)) sleep 0.3 mousemove 1690 1290
  local diff
  diff=$(screen_matches 0 0 "$scale" "$work/ref-start.png" 30) \
    || fail "Wayland scale $scale: the window did not appear as quorvel-keys draws it: $diff"
  press 6 Return 4 shift+8 ctrl+c
  diff=$(screen_matches 0 0 "$scale" "$work/ref-24.png") \
    || fail "Wayland scale $scale: the window differs from quorvel-keys' picture: $diff"
  local got
  got=$(qv_wait_for_output 5 24 wl-paste -n) || fail "Wayland scale $scale: wl-paste gave '$got', wanted 24"
  # Another program's copy pasted after the calculator's own, and copied
  # back with nothing typed in between (Ctrl+V, Ctrl+C): 1,5 -> 1.5.
  wl-copy '1,5'
  xdotool windowfocus --sync "$output"
  press ctrl+v ctrl+c
  got=$(qv_wait_for_output 5 1.5 wl-paste -n) || fail "Wayland scale $scale: wl-copy 1,5, Ctrl+V, Ctrl+C gave '$got', wanted 1.5"
  # ... and the next program's copy is what Ctrl+V pastes: 7 * 2 = 14.
  wl-copy '7'
  xdotool windowfocus --sync "$output"
  press ctrl+v 2 shift+8 ctrl+c
  got=$(qv_wait_for_output 5 14 wl-paste -n) || fail "Wayland scale $scale: wl-copy 7, Ctrl+V, 2 * gave '$got', wanted 14"
  note "Wayland scale $scale: window as quorvel-keys draws it, 6 Return 4 * = 24 (wl-paste), wl-copy 1,5 and 7 pasted, copied back"
  bindings_sample "Wayland scale $scale" wl-paste -n
  local why focus="xdotool windowfocus --sync $output"
  why=$(qv_no_shared_files "$runtime") || fail "Wayland scale $scale, running: $why"
  why=$(qv_quick_click 0 0 "$scale" wl-paste -n) || fail "Wayland scale $scale: $why"
  note "Wayland scale $scale: a quick click on the background starts no drag"
  [ "$scale" -eq 1 ] && wayland_peak=$(peak_kb "$app")
  [ "$scale" -eq 2 ] && wayland_peak_2=$(peak_kb "$app")
  # Alt+F4 reaches the window (weston binds no close key): a close request.
  press Escape 4 2 Return
  eval "$focus"
  local since
  since=$(now_ms)
  press alt+F4
  exit_time "$app" "$since" "Wayland scale $scale (alt+F4)"
  grep -q '^X .*+4\.2000' "$home/quorvel/state" \
    || fail "Wayland scale $scale: Alt+F4 did not keep the state (X = 42)"
  why=$(qv_no_shared_files "$runtime") || fail "Wayland scale $scale, after Alt+F4: $why"
  note "Wayland scale $scale: Alt+F4 closes the window (status 0, state kept) ${took} ms after the key; no sdl-shared-* file left"
  # Killed outright: nothing left either.
  SDL_VIDEODRIVER=wayland QUORVEL_NO_MESSAGE_BOX=1 SDL_AUDIODRIVER=dummy \
    "$quorvel" >"$work/wayland-kill-$scale.log" 2>&1 &
  app=$!
  pids+=($app)
  # Weston's pointer, left on the 7 key, is parked over the (masked) logo.
  xdotool mousemove $((100 * scale)) $((20 * scale)) sleep 0.3 mousemove 1690 1290
  diff=$(screen_matches 0 0 "$scale" "$work/ref-start.png" 30) \
    || fail "Wayland scale $scale: the second window did not appear: $diff"
  kill -KILL "$app"
  wait "$app" 2>/dev/null || true
  why=$(qv_no_shared_files "$runtime") || fail "Wayland scale $scale, after SIGKILL: $why"
  note "Wayland scale $scale: no sdl-shared-* file left after SIGKILL"
  kill "$compositor" 2>/dev/null || true
  wait "$compositor" 2>/dev/null || true
  unset XDG_RUNTIME_DIR WAYLAND_DISPLAY
}

reference "$work/ref-start.png"
wayland_peak=
run_wayland 1
run_wayland 2

note "peak resident size: X11 ${x11_peak} kB, Wayland (weston) ${wayland_peak} kB at scale 1, ${wayland_peak_2} kB at scale 2"
[ "$x11_peak" -lt $((28 * 1024)) ] || fail "X11 peak resident size ${x11_peak} kB is not under 28 MB"

# ---- sway ---------------------------------------------------------------------------
bash "$root/tools/sway_check.sh" "$build" || fail "the sway stage (tools/sway_check.sh) failed"
note "passed in $(($(date +%s) - start_time)) s"
