#!/usr/bin/env bash
# The game's own pace in its window, each figure beside its anchor measured in the same run,
# on a private Xvfb (1024 x 768, Mesa's software renderer):
#   idle      CPU of the game and of the X server over 10 s at rest (the first frame, untouched),
#             beside a bare SDL GL window that clears and swaps every 16 ms; goal <= 5 % of a core
#   throw     frames per second while the world moves (slow motion 9 and a throw), over 5 s;
#             goal >= 60
#   ticks     ticks per second and tick lateness over the same runs; goal 1000 within 0.05 %
#   start-up  start to the first frame on screen, median of 5, beside the bare window's first
#             swap; goal <= 1.2 x. Also beside the bare window's first swap after one lit,
#             textured triangle: the software renderer's first pipelines, which any picture pays
#   bench/game_pace.sh BUILD
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
game=$build/run/lanebrook
bare=$build/bench/bare_window
work=$(mktemp -d /tmp/lanebrook-pace-XXXXXX)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Copies of the programs: data/ and QDX.cfg are found beside them.
source "$(dirname "$0")/../tests/e2e/run-dir-lib.sh"
make_run_dir "$work" "$game" "$build/run"
game=$work/lanebrook
source "$(dirname "$0")/private-xvfb-lib.sh"
start_private_xvfb

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

# run_game SECONDS ACTION: the game for SECONDS, ACTION sent once its window is up; its stats
# line in $stats, the X server's CPU share in $x_share.
run_game() {
  local x0 pid
  (cd "$work" && LANEBROOK_STATS=1 exec "$game") 2>"$work/stderr" &
  pid=$!
  timeout 20 xdotool search --sync --name '^Lanebrook$' >/dev/null
  eval "$2" >/dev/null
  x0=$(cpu_ticks "$xvfb_pid")
  sleep "$1"
  x_share=$(awk -v t=$(( $(cpu_ticks "$xvfb_pid") - x0 )) -v hz="$hz" -v s="$1" \
    'BEGIN { printf "%.1f", 100 * t / hz / s }')
  kill -TERM "$pid"
  wait "$pid" || true
  stats=$(grep 'lanebrook stats' "$work/stderr")
}
field() { sed -E "s/.*$1 ([0-9.]+).*/\1/" <<< "$stats"; }

run_game 10 true
echo "idle: game $(sed -E 's/.*\(([0-9.]+) % of a core\).*/\1/' <<< "$stats") % of a core, X server $x_share %"
echo "      $(sed -E 's/.*(ticks [0-9]+, [0-9.]+ ticks\/s, tick lateness [^,]*, [0-9]+ ticks caught up late, [0-9]+ dropped),.*/\1/' <<< "$stats")"
/usr/bin/time -f "%e %U %S" -o "$work/bare.time" "$bare" --idle 10
read -r wall user sys < "$work/bare.time"
echo "idle anchor: bare window $(awk -v w="$wall" -v u="$user" -v s="$sys" 'BEGIN { printf "%.1f", 100 * (u + s) / w }') % of a core; goal: the game <= 5 %"

run_game 5 "xdotool mousemove --window \$(xdotool search --name '^Lanebrook\$' | head -1) 512 384 key 9 click 1"
echo "throw: $(sed -E 's/.*frames ([0-9]+), ([0-9.]+) fps.*/\2 fps (\1 frames)/' <<< "$stats"); goal >= 60 fps"
echo "       $(sed -E 's/.*(ticks [0-9]+, [0-9.]+ ticks\/s, tick lateness [^,]*),.*/\1/' <<< "$stats"); goal 1000 ticks/s within 0.05 %"

startup() {  # startup COMMAND...: seconds from the start to the printed first frame
  local started line
  started=$(date +%s.%N)
  line=$("$@")
  awk -v a="$started" -v b="$(sed -E 's/.*first frame at ([0-9.]+).*/\1/' <<< "$line")" \
    'BEGIN { printf "%.4f\n", b - a }'
}
game_first_frame() {
  (cd "$work" && LANEBROOK_STATS=1 exec "$game") 2>"$work/stderr" &
  local pid=$!
  timeout 20 xdotool search --sync --name '^Lanebrook$' >/dev/null
  sleep 0.3
  kill -TERM "$pid"
  wait "$pid" || true
  grep 'lanebrook stats' "$work/stderr"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
game_s=$(for _ in 1 2 3 4 5; do startup game_first_frame; done | median)
bare_s=$(for _ in 1 2 3 4 5; do startup "$bare" --first-swap; done | median)
picture_s=$(for _ in 1 2 3 4 5; do startup "$bare" --first-picture; done | median)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "start-up: game $game_s s, bare window $bare_s s: $(ratio "$game_s" "$bare_s") x; goal <= 1.2 x"
echo "          the bare window drawing one lit, textured triangle first: $picture_s s," \
  "$(ratio "$picture_s" "$bare_s") x the bare window; the game is $(ratio "$game_s" "$picture_s") x that"
