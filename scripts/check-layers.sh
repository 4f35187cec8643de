#!/usr/bin/env bash
# Checks that each folder includes only the layers below it, and that window-system and GL
# headers stay where they belong. Prints each wrong include as FILE:LINE and exits 1.
#   scripts/check-layers.sh [ROOT]      (ROOT: the source tree, default: this one)
set -euo pipefail
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}

# folder: the project folders its files may include (their own folder is always allowed).
layers="
files:
math:
sim: math
settings: files
platform:
model: math platform files
render: model sim math
play: sim math
session: play sim math files
app: session play render model settings platform sim math files
tools/lanebrook-trace: session play sim math files
tools/lanebrook-assets: model sim math
tools/lanebrook-config: settings platform files
tools/lanebrook-icon: model platform
tools/lanebrook-render: session render play model sim math platform files
"
# Who may include SDL or Xlib, who EGL, and who GL (path prefixes).
window_system="platform/ tools/lanebrook-config/"
egl="platform/egl/"
gl="platform/ render/ app/ tools/lanebrook-config/ model/model_draw.cpp model/texture.cpp math/gl_rotate_quat.cpp"

has_prefix() {  # has_prefix PATH PREFIXES...
  local path=$1 prefix
  shift
  for prefix in "$@"; do [[ $path == "$prefix"* ]] && return 0; done
  return 1
}

failures=0
wrong() {
  echo "$1: $2" >&2
  failures=$((failures + 1))
}

while IFS=: read -r folder allowed; do
  [ -n "$folder" ] || continue
  [ -d "$root/$folder" ] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    header=$(sed -E 's/^[^#]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1/' <<< "${rest#*:}")
    where="${file#"$root"/}:$line"
    case "$header" in
      SDL*|X11/*)
        has_prefix "${file#"$root"/}" $window_system || wrong "$where" "window-system header <$header> outside platform/"
        continue ;;
      EGL/*)
        has_prefix "${file#"$root"/}" $egl || wrong "$where" "EGL header <$header> outside platform/egl/"
        continue ;;
      GL/*)
        has_prefix "${file#"$root"/}" $gl || wrong "$where" "GL header <$header> in a layer that draws nothing"
        continue ;;
    esac
    [[ $header == */* ]] || continue  # a header of the file's own folder, or the system's
    target=${header%/*}
    [ -d "$root/$target" ] || continue  # a system header such as <sys/stat.h>
    [[ $target == "$folder" || $target == "$folder"/* ]] && continue  # its own, or beneath it
    ok=0
    for layer in $allowed; do [ "$target" = "$layer" ] && ok=1; done
    [ "$ok" -eq 1 ] || wrong "$where" "$folder/ may not include $header (it may include: ${allowed:- nothing else})"
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' "$root/$folder" --include='*.h' --include='*.cpp' || true)
done <<< "$layers"

if [ "$failures" -gt 0 ]; then
  echo "check-layers: $failures wrong include(s)" >&2
  exit 1
fi
echo "check-layers: every include goes down a layer"
