#!/usr/bin/env bash
# A FIFO where the game expects a file never blocks it: as QDX.cfg it counts as missing (the
# configurator runs, then the window opens), as a model it is a model that cannot be read (the
# message, then the end). The game on the null backend in virtual time, each run against a
# time limit that only a hang would reach; the titles its window is given show that it opened.
#   fifo.sh GAME_ON_NULL RUN_DIR
set -uo pipefail
game=$1
run_dir=$2
work=$(mktemp -d /tmp/lanebrook-fifo-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# run_in FOLDER: the game there, Escape after 0.3 s (a quit with status 9 long after, should
# Escape be missed); its status in `status`, its stderr in $work/stderr, its titles in
# $work/titles.
printf '300 key 0x1B down\n100 key 0x1B up\n30000 quit 9\n' > "$work/events"
run_in() {
  rm -f "$work/titles"
  (cd "$1" && exec env -u DISPLAY -u WAYLAND_DISPLAY LANEBROOK_NULL_CLOCK=virtual \
    LANEBROOK_NULL_EVENTS="$work/events" LANEBROOK_NULL_TITLES="$work/titles" \
    timeout 30 ./lanebrook) 2>"$work/stderr" </dev/null
  status=$?
  [ "$status" -ne 124 ] || fail "the game hung in $1: $(cat "$work/stderr")"
}

# QDX.cfg a FIFO: the configurator (here one that chooses a window at once) runs, and the
# window opens.
mkdir "$work/settings"
ln -s "$run_dir/data" "$work/settings/data"
cp "$run_dir/lanebrook-config" "$work/settings/real-config"
printf '#!/bin/sh\nexec "$(dirname "$0")/real-config" --windowed --resolution 800x600\n' \
  > "$work/settings/lanebrook-config"
chmod +x "$work/settings/lanebrook-config"
mkfifo "$work/settings/QDX.cfg"
cp "$game" "$work/settings/lanebrook"
run_in "$work/settings"
[ "$status" -eq 0 ] || fail "QDX.cfg a FIFO: exit status $status: $(cat "$work/stderr")"
[ "$(head -n 1 "$work/titles" 2>/dev/null)" = Lanebrook ] ||
  fail "QDX.cfg a FIFO: no window; stderr: $(cat "$work/stderr")"
grep -q 'QDX.cfg.*not a regular file' "$work/stderr" || fail "stderr does not name the FIFO: $(cat "$work/stderr")"
[ -f "$work/settings/QDX.cfg" ] || fail "the configurator did not write QDX.cfg"
echo "ok: QDX.cfg a FIFO"

# A model a FIFO: the model message, then the end with status 1 and no window.
mkdir -p "$work/model/data"
cp -r "$run_dir/data/." "$work/model/data/"
rm "$work/model/data/Ball.ms3d"
mkfifo "$work/model/data/Ball.ms3d"
cp "$game" "$work/model/lanebrook"  # data/ is found beside the game
run_in "$work/model"
[ "$status" -eq 1 ] || fail "a model a FIFO: exit status $status"
[ ! -s "$work/titles" ] || fail "a model a FIFO: a window opened"
grep -q "Couldn't load the model .*/data/Ball.ms3d" "$work/stderr" || fail "no model message: $(cat "$work/stderr")"
grep -q 'Ball.ms3d.*not a regular file' "$work/stderr" || fail "stderr does not name the FIFO: $(cat "$work/stderr")"
echo "ok: a model a FIFO"
