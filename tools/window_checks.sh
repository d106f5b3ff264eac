# Checks of the running window shared by the display stages; source it.
# They drive the pointer and keyboard with xdotool on the X screen that
# shows the window (Xvfb, or a nested compositor's output window) and read
# the calculator's Ctrl+C through a command given to them (xclip, wl-paste).
# Each prints what went wrong and returns 1 on failure; the caller decides
# what a failure does. Window points are given as the window's origin on the
# X screen and its scale (X pixels per window unit).
#
#   qv_quick_click OX OY SCALE COPY_CMD...     a quick click on the background
#                                              starts no drag
#   qv_drag_x11 WINDOW                         (X11) a drag moves the window
#                                              by the pointer's travel
#   qv_slow_paste FOCUS_CMD COPY_CMD...        (Wayland) a paste from a sender
#                                              that answers after a pause
#                                              arrives whole
#   qv_no_shared_files DIR                     no sdl-shared-* file in DIR
#
# Wayland clients the checks start (wl-copy) run through qv_run_wayland,
# which a caller may redefine, e.g. to run them as the compositor's user.

qv_run_wayland() { "$@"; }

# Polls a command (its stdout compared with `want`) every 0.1 s until it
# matches or `seconds` pass; prints the last value.
qv_wait_for_output() {
  local seconds=$1 want=$2
  shift 2
  local end=$((SECONDS + seconds)) got=
  while :; do
    got=$("$@" 2>/dev/null || true)
    [ "$got" = "$want" ] && { printf '%s' "$got"; return 0; }
    [ $SECONDS -ge $end ] && { printf '%s' "$got"; return 1; }
    sleep 0.1
  done
}

# A click on the bare background at (20, 300) with no motion between press
# and release, then the pointer moves to the 7 key (540, 514, 60 x 24) and
# clicks it. Were the window stuck to the pointer, that click would only
# drop it (the window manager or compositor takes it) and the copy would not
# be 7. The window needs the keyboard focus.
qv_quick_click() {  # OX OY SCALE COPY_CMD...
  local ox=$1 oy=$2 k=$3
  shift 3
  xdotool key --delay 40 Escape
  xdotool mousemove $((ox + 20 * k)) $((oy + 300 * k)) click 1
  xdotool mousemove $((ox + 570 * k)) $((oy + 526 * k)) click 1
  xdotool key --delay 40 ctrl+c
  local got
  got=$(qv_wait_for_output 5 7 "$@") || {
    echo "after a quick click on the background, a click on 7 copied '$got', wanted 7"
    return 1
  }
}

qv_window_position() {  # WINDOW: prints "X Y"
  xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/ { x = $2 } /^Y=/ { y = $2 } END { print x, y }'
}

# Presses the left button on the background, moves the pointer by (40, 30)
# and waits for the window to follow; after the release, a move of the
# pointer leaves the window where it is. The window must not be at the
# screen's edge.
qv_drag_x11() {  # WINDOW
  local window=$1 before x y got
  before=$(qv_window_position "$window")
  read -r x y <<<"$before"
  xdotool mousemove $((x + 20)) $((y + 300)) mousedown 1 mousemove $((x + 40)) $((y + 315)) \
    mousemove $((x + 60)) $((y + 330))
  got=$(qv_wait_for_output 5 "$((x + 40)) $((y + 30))" qv_window_position "$window") || {
    xdotool mouseup 1
    echo "a drag by (40, 30) from ($before) left the window at ($got)"
    return 1
  }
  xdotool mouseup 1 mousemove $((x + 300)) $((y + 200))
  got=$(qv_window_position "$window")
  [ "$got" = "$((x + 40)) $((y + 30))" ] || {
    echo "after the drag's release the window moved on to ($got)"
    return 1
  }
}

# A program whose copy answers each request after a pause of a second: the
# clipboard's sender (wl-copy) writes the text with `cat`, which here sleeps
# first. Escape, Ctrl+V, 2, *, Ctrl+C must copy back twice the whole text
# (not the sender's own text, which a copy-back that never came would leave).
qv_slow_paste() {  # FOCUS_CMD COPY_CMD...
  local focus=$1
  shift
  local slow text=31415926535 want=62831853070 got
  slow=$(mktemp -d /tmp/quorvel-slow-cat.XXXXXX)
  printf '#!/bin/sh\nsleep 1\nexec /bin/cat "$@"\n' >"$slow/cat"
  chmod 755 "$slow" "$slow/cat"
  qv_run_wayland env PATH="$slow:$PATH" wl-copy "$text"
  eval "$focus"
  xdotool key --delay 40 Escape ctrl+v 2 shift+8 ctrl+c
  got=$(qv_wait_for_output 10 "$want" "$@")
  local status=$?
  rm -rf "$slow"
  [ $status -eq 0 ] || {
    echo "a paste of $text from a sender that answers after 1 s, then 2 *, copied '$got', wanted $want"
    return 1
  }
}

qv_no_shared_files() {  # DIR
  local left
  left=$(find "$1" -maxdepth 1 -name 'sdl-shared-*' 2>/dev/null | wc -l)
  [ "$left" -eq 0 ] || {
    echo "$left sdl-shared-* files left in $1"
    return 1
  }
}
