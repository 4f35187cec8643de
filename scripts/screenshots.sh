#!/usr/bin/env bash
# Writes screenshots of the scene at 1024 x 768 into <build>/screenshots/: scene.png (the
# first frame), scene-spheres.png (the same with the collision spheres), scene-gutter.png,
# scene-pit.png (the ball there) and scene-action.png (pins tipping, lying and dropping).
# Uses the current display, or a private Xvfb when none is set.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
shot=$build/tests/render/scene_shot
if [ ! -x "$shot" ] || [ ! -f "$build/run/data/Lane.ms3d" ]; then
  echo "screenshots: build the project first (make build)" >&2
  exit 1
fi
out=$build/screenshots
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$here/tests/with-display.sh" bash -c '
  set -euo pipefail
  for view in start spheres gutter pit action; do
    "$1" "$2" "$3/$view.ppm" "$view"
  done' shots "$shot" "$build/run" "$tmp"

for view in start spheres gutter pit action; do
  name=scene-$view
  [ "$view" = start ] && name=scene
  convert "$tmp/$view.ppm" "$out/$name.png"
done
echo "screenshots: $out"
