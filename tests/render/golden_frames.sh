#!/usr/bin/env bash
# The scene's frames against the stored pictures of tests/render/reference/ (drawn by the
# immediate-mode drawing before the models went into display lists): at most 0.5 % of the
# pixels may differ by more than 8 levels in colour, so that a faster way of drawing the
# same scene passes and a changed picture does not.
#   golden_frames.sh SCENE_SHOT RUN_DIR
set -euo pipefail
shot=$1
run_dir=$2
reference=$(cd "$(dirname "$0")" && pwd)/reference
scratch=$(mktemp -d /tmp/lanebrook-golden-XXXXXX)
trap 'rm -rf "$scratch"' EXIT

fuzz=3.2%            # 8 of 255 levels
allowed_share=0.005  # of the pixels
failures=0
for view in start spheres gutter pit action; do
  "$shot" "$run_dir" "$scratch/$view.ppm" "$view"
  differing=$(compare -metric AE -fuzz "$fuzz" "$reference/$view.png" "$scratch/$view.ppm" \
    "$scratch/$view-diff.png" 2>&1 || true)
  pixels=$(identify -format '%[fx:w*h]' "$reference/$view.png")
  if ! awk -v d="$differing" -v n="$pixels" -v s="$allowed_share" \
      'BEGIN { exit !(d ~ /^[0-9.e+]+$/ && d <= n * s) }'; then
    echo "FAIL: $view: $differing of $pixels pixels differ by more than 8 levels" >&2
    failures=$((failures + 1))
  else
    echo "ok: $view ($differing pixels differ)"
  fi
done
[ "$failures" -eq 0 ]
