# Helpers of the display end-to-end tests (sourced): a scratch directory, programs started in
# the background and stopped by their own ids, windows and message boxes found on the X
# display, waiting for them (wait-lib.sh), and the bytes of QDX.cfg.

set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wait-lib.sh"

scratch=$(mktemp -d /tmp/lanebrook-display-e2e-XXXXXX)
started_pids=()

cleanup() {
  local pid
  for pid in "${started_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# own_copy PROGRAM DIR: copies PROGRAM into DIR and prints the copy's path. The game and the
# configurator keep data/ and QDX.cfg beside their executable, so a test runs copies of its own.
own_copy() {
  cp "$1" "$2/" || fail "cannot copy $1 into $2"
  echo "$2/$(basename "$1")"
}

# The bytes the configurator's first choice writes on this screen: a 1024 x 768 window when
# the screen is larger both ways, else fullscreen in its own size (1024 x 768 under the tests'
# Xvfb) at the display's default rate.
first_choice_bytes() {
  local size width height
  size=$(screen_size)
  width=${size%x*}
  height=${size#*x}
  if [ "$width" -gt 1024 ] && [ "$height" -gt 768 ]; then
    echo "00 02 00 00 00 01 00 00 00 07 00 00 00"
  elif [ "$size" = "1024x768" ]; then
    echo "01 02 00 00 00 01 00 00 00 07 00 00 00"
  else
    fail "no first choice known for a $size screen"
  fi
}

# start DIR COMMAND...: runs COMMAND in DIR in the background; its pid in $last_pid.
start() {
  local dir=$1
  shift
  (cd "$dir" && exec "$@") &
  last_pid=$!
  started_pids+=("$last_pid")
}

# wait_exit PID SECONDS: waits for a program started here; its exit status in $exit_status.
wait_exit() {
  local pid=$1
  within "$2" '! kill -0 "$pid" 2>/dev/null' || fail "process $pid still running after $2 s"
  exit_status=0
  wait "$pid" || exit_status=$?
}

# window_named REGEX SECONDS: the id of a visible window whose whole name matches, or "".
# SECONDS 0 looks once.
window_named() {
  local name=$1 id=
  within "$2" 'id=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | awk "NR == 1")
    [ -n "$id" ]' || true
  echo "$id"
}

# box_titled TITLE SECONDS: the id of a message box with exactly this title, or "".
# SECONDS 0 looks once.
box_titled() {
  local title=$1 id=
  within "$2" 'id=$(xwininfo -root -tree 2>/dev/null |
      awk -v t=" \"$title\":" "index(\$0, t) && !found { print \$1; found = 1 }")
    [ -n "$id" ]' || true
  echo "$id"
}

# dismiss_box ID TITLE: presses Return in the box and waits for it to close, so that a failure
# tells a box that never appeared (box_titled's "") from one that would not go away.
dismiss_box() {
  local box=$1
  xdotool key --window "$box" Return || fail "the box \"$2\" appeared but took no key"
  within 5 '! xwininfo -id "$box" >/dev/null 2>&1' ||
    fail "the box \"$2\" appeared but did not close when Return was pressed"
}

# click WINDOW X Y: a left click at X, Y from the window's top left.
click() {
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.2
  xdotool click 1
  sleep 0.3
}

press() {
  xdotool mousemove --window "$1" 20 20
  xdotool key "$2"
  sleep 0.3
}

# The bytes of a file as hex pairs, "none" when it is missing.
file_bytes() {
  if [ -f "$1" ]; then
    od -An -v -tx1 "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'
  else
    echo none
  fi
}

expect_bytes() {
  local got
  got=$(file_bytes "$1")
  [ "$got" = "$2" ] || fail "$1: expected [$2], got [$got]"
}

# window_size ID: "WIDTHxHEIGHT+X+Y" of a window.
window_size() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print w "x" h "+" x "+" y }'
}

screen_size() {
  xdpyinfo | awk '/dimensions:/ && !found { print $2; found = 1 }'
}
