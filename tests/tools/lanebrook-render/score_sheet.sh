#!/usr/bin/env bash
# A recorded game of ten frames for two players (scripted clicks): lanebrook-trace --score
# prints its sheets (against reference/ten_frames_score.txt), and lanebrook-render's picture of
# its last tick, drawn with no display at 640 x 480, shows the same sheet (against
# reference/ten_frames_sheet.png, read against that text when it was stored: every mark, ring
# and total). The tolerance is the golden frames': at most 0.5 % of the pixels may differ by
# more than 8 levels. After a change meant to alter the picture, redraw it with the render
# command below and read it against the text again.
#   score_sheet.sh RENDER TRACE SOURCE_ROOT
set -euo pipefail
render=$1
trace=$2
root=$3
here=$root/tests/tools/lanebrook-render
recording=$root/tests/tools/lanebrook-trace/scripts/ten_frames.txt
scratch=$(mktemp -d /tmp/lanebrook-sheet-XXXXXX)
trap 'rm -rf "$scratch"' EXIT

"$trace" --score "$recording" > "$scratch/score.txt"
diff -u "$here/reference/ten_frames_score.txt" "$scratch/score.txt" ||
  { echo "FAIL: lanebrook-trace --score prints another sheet" >&2; exit 1; }
echo "ok: lanebrook-trace --score"

last=$(awk '$1 == "end" { print $2 }' "$recording")
env -u DISPLAY -u WAYLAND_DISPLAY "$render" "$recording" --out "$scratch/drawn" \
  --size 640x480 --from "$last" --to "$last"
drawn=$(printf '%s/drawn/frame_%06d.png' "$scratch" "$last")
differing=$(compare -metric AE -fuzz 3.2% "$here/reference/ten_frames_sheet.png" "$drawn" \
  "$scratch/diff.png" 2>&1 || true)
if ! awk -v d="$differing" 'BEGIN { exit !(d ~ /^[0-9.e+]+$/ && d <= 640 * 480 * 0.005) }'; then
  echo "FAIL: $differing of 307200 pixels differ by more than 8 levels from the stored sheet" >&2
  exit 1
fi
echo "ok: the drawn sheet ($differing pixels differ)"
