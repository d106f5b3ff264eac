#!/usr/bin/env bash
# Runs the window program under sway, as a tiling compositor's user gets it:
# Debian's sway with its default configuration, nested in an Xvfb
# (WLR_BACKENDS=x11, WLR_RENDERER=pixman), as an unprivileged user (sway
# refuses root; as root the user quorvel-check is made when missing). At
# output scales 1, 1.5 and 2:
#   - the window floats at 800 x 600 with no decoration (swaymsg get_tree);
#   - a screenshot (grim) shows the face: equal to quorvel-keys --png at
#     whole scales, and at 1.5 the mean colour at every key's centre within
#     a tolerance (tools/face_compare.py), whatever filter sway scales with;
#   - clicks on key centres give the number quorvel-keys gives for the same
#     keys (read back with Ctrl+C and wl-paste), and the same picture;
#   - a quick click on the background starts no drag (the window stays);
#   - a paste from a deliberately slow sender arrives whole;
#   - Alt+F4 closes the window (status 0);
#   - no sdl-shared-* file is left in XDG_RUNTIME_DIR;
#   - the program's peak resident size is reported.
# Then, with two outputs of scales 1 and 2: the window moved to the second
# is drawn again at its scale (whole 2 x 2 pixels, not a blurred 1x).
#
# Each of four checks can be switched off with its variable set to 0 (it
# then says it was skipped): QV_SWAY_CHECK_ALT_F4, QV_SWAY_CHECK_QUICK_CLICK,
# QV_SWAY_CHECK_SLOW_PASTE, QV_SWAY_CHECK_RUNTIME_FILES.
# Usage: tools/sway_check.sh [BUILD_DIR]   (default: build)
# Needs Xvfb, sway, grim, wl-clipboard, xdotool, x11-utils, python3-pil;
# setpriv (util-linux) when run as root.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=window_checks.sh
. "$root/tools/window_checks.sh"
build=$(cd "${1:-$root/build}" && pwd)
quorvel=$build/shell/quorvel
keys=$build/shell/quorvel-keys
table=$root/shell/key_geometry_table.cpp
compare_face="/usr/bin/python3 $root/tools/face_compare.py"
check_alt_f4=${QV_SWAY_CHECK_ALT_F4:-1}
check_quick_click=${QV_SWAY_CHECK_QUICK_CLICK:-1}
check_slow_paste=${QV_SWAY_CHECK_SLOW_PASTE:-1}
check_runtime_files=${QV_SWAY_CHECK_RUNTIME_FILES:-1}
# The largest channel difference (of 255) allowed at 1.5 between the mean
# colours of a key's centre; a face one canvas pixel off gives about 25,
# two pixels off about 50.
tolerance=24
start_time=$(date +%s)

work=$(mktemp -d /tmp/quorvel-sway.XXXXXX)
chmod 0755 "$work"
pids=()
cleanup() {
  local p
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    p=${pids[i]}
    kill "$p" 2>/dev/null || true
  done
  for p in "${pids[@]}"; do
    for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$p" 2>/dev/null || break; sleep 0.2; done
    kill -KILL "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "sway_check: FAIL: $*" >&2
  for log in "$work"/*.log "$work"/user/*.log; do
    [ -s "$log" ] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
  done
  exit 1
}
note() { echo "sway_check: $*"; }


# ---- the user sway runs as ---------------------------------------------------------
mkdir -m 0700 "$work/user" "$work/runtime"
if [ "$(id -u)" -eq 0 ]; then
  user=quorvel-check
  id "$user" >/dev/null 2>&1 \
    || useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user" \
    || fail "cannot make the user $user"
  chown "$user:" "$work/user" "$work/runtime"
  runner=(setpriv --reuid="$user" --regid="$user" --init-groups)
else
  runner=()
fi
as_user() { "${runner[@]}" env -i "${user_env[@]}" "$@"; }
# The same in the background, its process the command's own (for $!).
as_user_bg() { (exec "${runner[@]}" env -i "${user_env[@]}" "$@") & }
[ -x "$quorvel" ] && "${runner[@]}" test -x "$quorvel" \
  || fail "${user:-this user} cannot run $quorvel (a folder on the way not open to others?)"
runtime=$work/runtime
user_env=(HOME="$work/user" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$runtime" LANG=C.UTF-8)

# A `cat` for wl-copy that waits a second before it sends the text: wl-copy
# sends what is pasted with `cat FILE`, and reads its own input with `cat`.
mkdir -m 0755 "$work/slow"
cat >"$work/slow/cat" <<'EOF'
#!/bin/sh
[ $# -gt 0 ] && sleep 1
exec /bin/cat "$@"
EOF
chmod 0755 "$work/slow/cat"

# ---- the X server ---------------------------------------------------------------------
display=
for n in 60 61 62 63 64 65 66 67 68 69; do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=:$n; break; fi
done
[ -n "$display" ] || fail "no free X display among :60 to :69"
# -ac: the unprivileged user's sway connects; only the local socket listens.
Xvfb "$display" -ac -noreset -nolisten tcp -screen 0 1800x1400x24 >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
qv_wait_for_output 10 ok sh -c 'xdpyinfo >/dev/null && echo ok' >/dev/null \
  || fail "Xvfb $display did not start"

# ---- sway -------------------------------------------------------------------------------
sway_pid=
swaysock=
start_sway() {  # outputs
  rm -f "$runtime"/wayland-* "$runtime"/sway-ipc.*
  as_user_bg DISPLAY="$DISPLAY" WLR_BACKENDS=x11 WLR_RENDERER=pixman WLR_X11_OUTPUTS="$1" \
    sway -c /etc/sway/config >"$work/sway.log" 2>&1
  sway_pid=$!
  pids+=($sway_pid)
  qv_wait_for_output 20 ok sh -c "ls '$runtime'/sway-ipc.*.sock >/dev/null && ls '$runtime'/wayland-? >/dev/null && echo ok" \
    >/dev/null || fail "sway did not start"
  swaysock=$(ls "$runtime"/sway-ipc.*.sock)
  user_env+=(SWAYSOCK="$swaysock" WAYLAND_DISPLAY="$(basename "$(ls "$runtime"/wayland-?)")")
  qv_wait_for_output 10 ok sway_answers >/dev/null || fail "sway does not answer"
}
stop_sway() {
  kill "$sway_pid" 2>/dev/null || true
  wait "$sway_pid" 2>/dev/null || true
  unset 'user_env[-1]' 'user_env[-1]'
}
msg() { as_user swaymsg "$@" >/dev/null || fail "swaymsg $*"; }
sway_answers() { as_user swaymsg -t get_version >/dev/null && echo ok; }

# The program's window in sway's tree: "TYPE BORDER X Y W H OUTPUT" (X, Y in
# the layout's logical coordinates, OUTPUT the output's name), nothing when
# it is not there.
window_info() {
  as_user swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(n, output, floating):
    if n.get("type") == "output":
        output = n["name"]
    if n.get("app_id") == "quorvel" and n.get("pid"):
        r = n["rect"]
        print(n["type"], n["border"], r["x"], r["y"], r["width"], r["height"], output)
        return True
    return any(walk(c, output, False) for c in n.get("nodes", [])) or \
           any(walk(c, output, True) for c in n.get("floating_nodes", []))
walk(json.load(sys.stdin), "", False)'
}
window_kind() { window_info | awk '{ print $1, $2, $5, $6 }'; }
window_shown() { window_info | grep -q . && echo shown; }
window_output() { window_info | awk '{ print $7 }'; }
# An output's logical origin: "X Y".
output_origin() {
  as_user swaymsg -t get_outputs | /usr/bin/python3 -c '
import json, sys
for o in json.load(sys.stdin):
    if o["name"] == sys.argv[1]:
        print(o["rect"]["x"], o["rect"]["y"])' "$1"
}

start_program() {  # log
  as_user_bg SDL_VIDEODRIVER=wayland QUORVEL_NO_MESSAGE_BOX=1 SDL_AUDIODRIVER=dummy \
    XDG_STATE_HOME="$work/user" "$quorvel" --no-keep-state >"$work/user/$1" 2>&1
  app=$!
  pids+=($app)
  qv_wait_for_output 30 shown window_shown >/dev/null || fail "$1: the window did not appear in sway's tree"
  read -r win_type win_border win_x win_y win_w win_h win_output < <(window_info)
}

# Waits for the program to end; its status must be 0.
wait_exit() {  # pid what
  local end=$((SECONDS + 10)) status=0
  while kill -0 "$1" 2>/dev/null; do
    grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null && break
    [ $SECONDS -ge $end ] && fail "$2: the program was still running 10 s later"
    sleep 0.05
  done
  wait "$1" || status=$?
  [ "$status" -eq 0 ] || fail "$2: exit status $status, wanted 0"
}

peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# Screen pixel of canvas point (cx, cy) of the window, on an output at the
# layout's origin shown in the X window at the root's origin.
screen_x() { /usr/bin/python3 -c "print(round(($win_x + $1) * $scale))"; }
screen_y() { /usr/bin/python3 -c "print(round(($win_y + $1) * $scale))"; }
click_canvas() {  # cx cy
  xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")" click 1
}
# The centre of the key KeyId::NAME in the window.
key_centre() {
  awk -v k="$1" -F'[{}, ]+' '$0 ~ "KeyId::" k "," { print $3 + int($5 / 2), $4 + int($6 / 2) }' "$table"
}
click_key() {
  local cx cy
  read -r cx cy < <(key_centre "$1")
  [ -n "$cx" ] || fail "no key $1 in $table"
  click_canvas "$cx" "$cy"
  sleep 0.05  # a press and a release apart, as a hand gives them
}
park_pointer() { xdotool mousemove 1690 1290; }
paste_text() { as_user wl-paste -n; }
copied_as_expected() {
  local got
  got=$(paste_text) && same_number "$got" "$expected_x" && echo ok
}

# Polls screenshots until the window area equals the reference (whole
# scales) or every key centre is within the tolerance (1.5); prints what
# was found either way.
face_matches() {  # reference [seconds]
  local ref=$1 end=$((SECONDS + ${2:-10})) got
  while :; do
    as_user grim -o X11-1 "$work/user/shot.png" || fail "grim failed"
    if [ "$scale" = 1.5 ]; then
      got=$($compare_face centres "$work/user/shot.png" "$ref" "$win_x" "$win_y" "$scale" "$table")
      awk -v d="${got%% *}" -v t="$tolerance" 'BEGIN { exit !(d <= t) }' && { echo "within $tolerance of 255 at every key centre (largest ${got% *})"; return 0; }
    else
      got=$($compare_face whole "$work/user/shot.png" "$ref" "$win_x" "$win_y" "$scale")
      [ -z "$got" ] && { echo "equal to quorvel-keys' picture"; return 0; }
    fi
    if [ $SECONDS -ge $end ]; then
      cp "$work/user/shot.png" /tmp/quorvel-sway-check-last.png
      echo "$got (screenshot: /tmp/quorvel-sway-check-last.png)"
      return 1
    fi
    sleep 0.3
  done
}

# The number quorvel-keys leaves in X for a script, as the copy gives it
# (compared to 50 digits).
same_number() {  # copied expected-X-line
  /usr/bin/python3 -c '
import decimal, sys
decimal.getcontext().prec = 60
a = decimal.Decimal(sys.argv[1])
b = decimal.Decimal(sys.argv[2].split()[1])
sys.exit(0 if abs(a - b) <= abs(b) * decimal.Decimal("1e-50") else 1)' "$1" "$2"
}

# ---- the checks at one scale --------------------------------------------------------------
# Keys across the whole face: 7 ENTER 3 * sqrt STO R00 ln 1/x x^2 sin.
click_names=(Digit7 Enter Digit3 Multiply Sqrt Store R00 Ln Reciprocal Square Sin)
click_tokens=(7 enter 3 mul sqrt sto r00 ln 1/x x^2 sin)
"$keys" --seed 1 --png "$work/ref-start.png" >/dev/null || fail "quorvel-keys --png"
"$keys" --seed 1 --png "$work/ref-keys.png" "${click_tokens[@]}" >"$work/ref-keys.txt" \
  || fail "quorvel-keys ${click_tokens[*]}"
expected_x=$(grep '^X:' "$work/ref-keys.txt")
chmod 0644 "$work"/ref-*.png
peaks=()

run_scale() {  # scale
  scale=$1
  msg output X11-1 mode 1700x1300 scale "$scale"
  start_program "sway-$scale.log"
  local what="sway scale $scale"
  # sway may map it first and take the decoration's answer a moment later.
  qv_wait_for_output 5 "floating_con csd 800 600" window_kind >/dev/null \
    || fail "$what: the window is '$(window_kind)' (type, border, size); wanted 'floating_con csd 800 600': floating, client-side (no) decoration"
  park_pointer
  local diff
  diff=$(face_matches "$work/ref-start.png" 30) || fail "$what: the window does not show the face: $diff"
  note "$what: floats undecorated at 800x600; the face $diff"

  for name in "${click_names[@]}"; do click_key "$name"; done
  xdotool key ctrl+c
  qv_wait_for_output 5 ok copied_as_expected >/dev/null \
    || fail "$what: clicks on ${click_tokens[*]} copied '$(paste_text)', quorvel-keys gives '$expected_x'"
  park_pointer
  diff=$(face_matches "$work/ref-keys.png") || fail "$what: after the clicks the window differs from quorvel-keys' picture: $diff"
  note "$what: clicks on ${click_tokens[*]} give quorvel-keys' number; the face then $diff"

  if [ "$check_quick_click" = 1 ]; then
    # A press and release on the background with no motion between, then
    # the pointer moved away: a drag would take the window along.
    click_canvas 520 60
    xdotool mousemove_relative 120 90 sleep 0.1 mousemove_relative 10 10
    xdotool key Escape 5 ctrl+c
    qv_wait_for_output 5 5 paste_text >/dev/null || fail "$what: after a quick click on the background, 5 typed copied '$(paste_text)'"
    local moved
    moved=$(window_info | awk '{ print $3 "," $4 }')
    [ "$moved" = "$win_x,$win_y" ] || fail "$what: a quick click on the background started a drag (the window moved from $win_x,$win_y to $moved)"
    note "$what: a quick click on the background starts no drag"
  else
    note "$what: quick-click check skipped (QV_SWAY_CHECK_QUICK_CLICK=0)"
  fi

  if [ "$check_slow_paste" = 1 ]; then
    # Offered as 3.1415925E5: the calculator copies it back as 314159.25,
    # so what wl-paste reads is the calculator's copy, not the sender's.
    printf '%s' '3.1415925E5' | as_user PATH="$work/slow:/usr/bin:/bin" wl-copy
    xdotool mousemove "$(screen_x 400)" "$(screen_y 300)"
    xdotool key ctrl+v
    # The paste is read while the sender waits: Ctrl+C until what it
    # copies is the pasted number (or 15 s have passed).
    local pasted=
    for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15; do
      xdotool key ctrl+c
      pasted=$(qv_wait_for_output 1 314159.25 paste_text) && break
    done
    [ "$pasted" = 314159.25 ] || fail "$what: a paste of 3.1415925E5 from a slow sender was copied back as '$pasted', wanted 314159.25"
    note "$what: a paste from a sender that waits 1 s arrives whole"
  else
    note "$what: slow-paste check skipped (QV_SWAY_CHECK_SLOW_PASTE=0)"
  fi

  peaks+=("$scale: $(peak_kb "$app") kB")
  if [ "$check_alt_f4" = 1 ]; then
    xdotool mousemove "$(screen_x 400)" "$(screen_y 300)" key alt+F4
    wait_exit "$app" "$what: Alt+F4"
    note "$what: Alt+F4 closes the window (status 0)"
  else
    kill -TERM "$app"
    wait_exit "$app" "$what: SIGTERM"
    note "$what: Alt+F4 check skipped (QV_SWAY_CHECK_ALT_F4=0)"
  fi
  if [ "$check_runtime_files" = 1 ]; then
    local left
    left=$(find "$runtime" -maxdepth 1 -name 'sdl-shared-*' | wc -l)
    [ "$left" -eq 0 ] || fail "$what: $left sdl-shared-* files left in XDG_RUNTIME_DIR"
  fi
}

start_sway 1
for s in 1 1.5 2; do run_scale "$s"; done
stop_sway
if [ "$check_runtime_files" = 1 ]; then
  note "no sdl-shared-* file left in XDG_RUNTIME_DIR"
else
  note "runtime-file check skipped (QV_SWAY_CHECK_RUNTIME_FILES=0)"
fi

# ---- moved to an output of another scale --------------------------------------------------
start_sway 2
msg output X11-1 mode 1700x1300 scale 1 pos 0 0
msg output X11-2 mode 1700x1300 scale 2 pos 1700 0
msg focus output X11-1
scale=1
start_program "sway-two-outputs.log"
[ "$win_output" = X11-1 ] || fail "two outputs: the window opened on $win_output, wanted X11-1"
park_pointer
diff=$(face_matches "$work/ref-start.png" 30) || fail "two outputs: the window on X11-1 (scale 1) does not show the face: $diff"
msg "[app_id=quorvel] move container to output X11-2"
qv_wait_for_output 10 X11-2 window_output >/dev/null || fail "two outputs: the window did not move to X11-2"
read -r win_type win_border win_x win_y win_w win_h win_output < <(window_info)
read -r origin_x origin_y < <(output_origin X11-2)
win_x=$((win_x - origin_x))
win_y=$((win_y - origin_y))
scale=2
got_shot() {
  local end=$((SECONDS + 10)) got
  while :; do
    as_user grim -o X11-2 "$work/user/shot.png" || fail "grim failed"
    got=$($compare_face whole "$work/user/shot.png" "$work/ref-start.png" "$win_x" "$win_y" 2)
    [ -z "$got" ] && return 0
    [ $SECONDS -ge $end ] && { echo "$got"; return 1; }
    sleep 0.3
  done
}
diff=$(got_shot) || fail "two outputs: moved to X11-2 (scale 2) the window is not drawn at scale 2: $diff"
note "two outputs: moved from scale 1 to scale 2, the window is drawn again in whole 2x2 pixels"
kill -TERM "$app"
wait_exit "$app" "two outputs: SIGTERM"
stop_sway

note "peak resident size under sway: ${peaks[*]}"
note "passed in $(($(date +%s) - start_time)) s"
