#!/usr/bin/env bash
# The icon the build draws (BUILD_DIR/lanebrook.svg) as PNG pictures in docs/, at 16, 32, 64
# and 256 pixels, rasterised by librsvg as desktops rasterise it: the README shows them. Run
# it after a change to the icon.
#   scripts/icon-pictures.sh BUILD_DIR
set -euo pipefail
build=$1
docs=$(cd "$(dirname "$0")/.." && pwd)/docs
for size in 16 32 64 256; do
  rsvg-convert --width "$size" --height "$size" --output "$docs/icon-$size.png" "$build/lanebrook.svg"
  echo "$docs/icon-$size.png"
done
