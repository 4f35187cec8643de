#!/usr/bin/env bash
# lanebrook-render's pictures against stored ones, drawn with no display at all (DISPLAY unset):
#   - three ticks of the stored strike (reference/, 480 x 360);
#   - a world nobody touches, at its first tick and a second later, against the game's own
#     first frame (tests/render/reference/start.png, drawn in a window; same seed).
# At most 0.5 % of the pixels may differ by more than 8 levels in colour: a Mesa update that
# moves an edge by a pixel passes, a changed picture does not. After a change meant to alter
# the pictures, the references are redrawn with the first command below (into reference/).
#   golden_frames.sh TOOL SOURCE_ROOT
set -euo pipefail
tool=$1
root=$2
here=$root/tests/tools/lanebrook-render
scratch=$(mktemp -d /tmp/lanebrook-render-golden-XXXXXX)
trap 'rm -rf "$scratch"' EXIT

fuzz=3.2%            # 8 of 255 levels
allowed_share=0.005  # of the pixels
failures=0

render() {  # render OUT ARGS...: the tool with no display to reach
  local out=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY "$tool" "$@" --out "$scratch/$out" ||
    { echo "FAIL: lanebrook-render $* exited $?" >&2; exit 1; }
}

same() {  # same REFERENCE PICTURE NAME
  local differing pixels
  differing=$(compare -metric AE -fuzz "$fuzz" "$1" "$2" "$scratch/diff.png" 2>&1 || true)
  pixels=$(identify -format '%[fx:w*h]' "$1")
  if ! awk -v d="$differing" -v n="$pixels" -v s="$allowed_share" \
      'BEGIN { exit !(d ~ /^[0-9.e+]+$/ && d <= n * s) }'; then
    echo "FAIL: $3: $differing of $pixels pixels differ by more than 8 levels" >&2
    failures=$((failures + 1))
  else
    echo "ok: $3 ($differing pixels differ)"
  fi
}

render strike "$here/scripts/pocket_strike.txt" --size 480x360 --from 300 --every 300 --to 900
for reference in "$here"/reference/frame_*.png; do
  name=$(basename "$reference")
  same "$reference" "$scratch/strike/$name" "strike $name"
done

printf '# No input: nothing moves.\n' > "$scratch/still.txt"
render still "$scratch/still.txt" --seed 20240611 --every 1000 --to 1000
for tick in 000000 001000; do
  same "$root/tests/render/reference/start.png" "$scratch/still/frame_$tick.png" \
    "untouched world at tick $tick against the game's first frame"
done
[ "$failures" -eq 0 ]
