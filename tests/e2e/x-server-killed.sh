#!/usr/bin/env bash
# The X server goes away under the game (kill -9 of its own Xvfb): the game ends by itself with
# status 1 and one line on stderr, never by a signal and never hanging; in each state below.
#   x-server-killed.sh GAME RUN_DIR
set -uo pipefail
game=$1
run_dir=$2
work=$(mktemp -d /tmp/lanebrook-xkill-XXXXXX)
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill -KILL "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/wait-lib.sh"

# Copies of the programs: data/ and QDX.cfg are found beside them.
cp "$game" "$work/lanebrook" && cp "$run_dir/lanebrook-config" "$work/" || fail "cannot copy"
game=$work/lanebrook
ln -s "$run_dir/data" "$work/data"
(cd "$work" && "$work/lanebrook-config" --windowed --resolution 800x600 --depth 32 \
  --refresh default) || fail "could not write QDX.cfg"

# state | what is done to the game before its X server is killed
states=(
  "at rest|true"
  "a ball rolling, the pointer moving|xdotool click 1 mousemove_relative -- 40 0"
  "slow motion and the spheres shown|xdotool key 9 key c"
)
for entry in "${states[@]}"; do
  state=${entry%%|*}
  action=${entry#*|}
  exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
  xvfb_pid=$!
  read -r -t 10 number <&3 || fail "$state: Xvfb did not start"
  export DISPLAY=:$number
  (cd "$work" && exec "$game") 2>"$work/stderr" &
  game_pid=$!
  wait_for 'xdotool search --name "^Lanebrook\$" >/dev/null 2>&1' "the game's window ($state)"
  eval "$action" >/dev/null 2>&1
  sleep 0.5
  kill -KILL "$xvfb_pid"
  xvfb_pid=
  within 5 '! kill -0 "$game_pid" 2>/dev/null' ||
    fail "$state: still running 5 s after its X server went away"
  wait "$game_pid"
  status=$?
  game_pid=
  [ "$status" -eq 1 ] || fail "$state: exit status $status (over 128: a signal); stderr: $(cat "$work/stderr")"
  [ "$(grep -c 'connection to the X server .* was lost' "$work/stderr")" -eq 1 ] ||
    fail "$state: stderr does not say so once: $(cat "$work/stderr")"
  echo "ok: $state"
done
