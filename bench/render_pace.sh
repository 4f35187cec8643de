#!/usr/bin/env bash
# lanebrook-render's pace at 1024 x 768 with no display, beside the game's own window on Xvfb:
#   render   frames per second of the stored strike drawn every 5th tick to 1500 (301 frames),
#            each one read back, written as a PNG and added to the WebP animation; and its CPU
#   game     frames per second of the game's window during a throw (bench/game_pace.sh's
#            "throw" figure: Mesa's software renderer on Xvfb), given, or measured here
#   bench/render_pace.sh BUILD [GAME_FPS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
game_fps=${2:-}
here=$(cd "$(dirname "$0")/.." && pwd)
tool=$build/run/lanebrook-render
strike=$here/tests/tools/lanebrook-render/scripts/pocket_strike.txt
work=$(mktemp -d /tmp/lanebrook-render-pace-XXXXXX)
trap 'rm -rf "$work"' EXIT

frames=301
start=$(date +%s.%N)
env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/time -f '%U %S' -o "$work/time" \
  "$tool" "$strike" --out "$work/frames" --size 1024x768 --every 5 --to 1500
end=$(date +%s.%N)
read -r user sys < "$work/time"
render_fps=$(awk -v n="$frames" -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", n / (b - a) }')
echo "render: $frames frames at 1024x768 in $(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f", b - a }') s:" \
  "$render_fps fps, $(awk -v u="$user" -v s="$sys" -v n="$frames" 'BEGIN { printf "%.1f", 1000 * (u + s) / n }') ms of CPU a frame"

if [ -z "$game_fps" ]; then
  game_fps=$(bash "$here/bench/game_pace.sh" "$build" | sed -n 's/^throw: \([0-9.]*\) fps.*/\1/p')
fi
echo "game: ${game_fps:-?} fps in its window on Xvfb during a throw (bench/game_pace.sh)"
# The goal: a strike of 1.5 s drawn every 5th tick at the game's window size within 30 s.
met=$(awk -v r="$render_fps" 'BEGIN { print (r >= 10) ? "met" : "not met" }')
echo "goal: lanebrook-render writes 10 frames/s or more at 1024x768 (PNG and WebP): now $render_fps fps ($met)"
