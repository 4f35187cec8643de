#!/usr/bin/env bash
# Runs every benchmark of a build (the GL ones need a display: a private Xvfb when none is set).
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
status=0
for b in "$build"/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$here/tests/with-display.sh" "$b" || status=1
done
pace_log=$(mktemp /tmp/lanebrook-bench-XXXXXX)
trap 'rm -f "$pace_log"' EXIT
echo "== game_pace (the game in its window, beside a bare SDL window)"
bash "$here/bench/game_pace.sh" "$build" | tee "$pace_log" || status=1
echo "== pointer_pace (30 s of steering at normal priority)"
bash "$here/bench/pointer_pace.sh" 30 "$build/run" "$build/run/lanebrook" || status=1
echo "== render_pace (lanebrook-render with no display, beside the game's window)"
bash "$here/bench/render_pace.sh" "$build" "$(sed -n 's/^throw: \([0-9.]*\) fps.*/\1/p' "$pace_log")" ||
  status=1
echo "== sound_pace (a replay without and with --sound: the tick's pace, contact to sound)"
bash "$here/bench/sound_pace.sh" "$build" || status=1
exit $status
