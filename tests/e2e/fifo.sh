#!/usr/bin/env bash
# A FIFO where the game expects a file never blocks it: as QDX.cfg it counts as missing (the
# configurator runs, then the window opens), as a model it is a model that cannot be read (the
# message, then the end). Each case against a time limit that only a hang would pass.
#   fifo.sh GAME RUN_DIR
set -uo pipefail
game=$1
run_dir=$2
work=$(mktemp -d /tmp/lanebrook-fifo-XXXXXX)
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/wait-lib.sh"

# wait_gone SECONDS: the game's exit status in $status, or fail.
wait_gone() {
  within "$1" '! kill -0 "$game_pid" 2>/dev/null' ||
    fail "the game still runs after $1 s: $(cat "$work/stderr")"
  wait "$game_pid"
  status=$?
  game_pid=
}

# QDX.cfg a FIFO: the configurator (here one that chooses a window at once) runs, and the
# window opens as it chose.
mkdir "$work/settings"
ln -s "$run_dir/data" "$work/settings/data"
cp "$run_dir/lanebrook-config" "$work/settings/real-config"
printf '#!/bin/sh\nexec "$(dirname "$0")/real-config" --windowed --resolution 800x600\n' \
  > "$work/settings/lanebrook-config"
chmod +x "$work/settings/lanebrook-config"
mkfifo "$work/settings/QDX.cfg"
cp "$game" "$work/settings/lanebrook"
(cd "$work/settings" && exec ./lanebrook) 2>"$work/stderr" &
game_pid=$!
window=$(timeout 15 xdotool search --sync --name '^Lanebrook$' 2>/dev/null | head -n 1)
[ -n "$window" ] || fail "QDX.cfg a FIFO: no window; stderr: $(cat "$work/stderr")"
grep -q 'QDX.cfg.*not a regular file' "$work/stderr" || fail "stderr does not name the FIFO: $(cat "$work/stderr")"
kill -TERM "$game_pid"
wait_gone 5
[ "$status" -eq 0 ] || fail "QDX.cfg a FIFO: exit status $status"
echo "ok: QDX.cfg a FIFO"

# A model a FIFO: the model message, then the end with status 1.
mkdir -p "$work/model/data"
cp -r "$run_dir/data/." "$work/model/data/"
rm "$work/model/data/Ball.ms3d"
mkfifo "$work/model/data/Ball.ms3d"
cp "$game" "$work/model/lanebrook"  # data/ is found beside the game
(cd "$work/model" && exec ./lanebrook) 2>"$work/stderr" </dev/null &
game_pid=$!
within 15 'box=$(xwininfo -root -tree 2>/dev/null | awk "/ \"Error\":/ { print \$1; exit }")
  [ -n "$box" ] || grep -q "no message box could be shown" "$work/stderr" 2>/dev/null'
[ -n "$box" ] && xdotool key --window "$box" Return
wait_gone 10
[ "$status" -eq 1 ] || fail "a model a FIFO: exit status $status"
grep -q "Couldn't load the model .*/data/Ball.ms3d" "$work/stderr" || fail "no model message: $(cat "$work/stderr")"
grep -q 'Ball.ms3d.*not a regular file' "$work/stderr" || fail "stderr does not name the FIFO: $(cat "$work/stderr")"
echo "ok: a model a FIFO"
