#!/usr/bin/env bash
# Checks that each folder includes only the layers below it, and that window-system and GL
# headers stay where they belong. Prints each wrong include as FILE:LINE and exits 1.
#   scripts/check-layers.sh [ROOT]      (ROOT: the source tree, default: this one)
#   scripts/check-layers.sh --table     prints the layer table below, a folder a line
set -euo pipefail

# folder: the project folders its files may include (their own folder is always allowed).
# README.md's Layout section states the same table, and tests/layers/readme_table_test.sh
# fails when the two differ: change both together.
layers="
files:
command_line: files
math:
sim: math
audio: sim math
settings: play files
platform:
model: math files
render: model sim math
sheet: play
play: sim math
session: play sim math files
history: play files
app: history session play render sheet model settings platform audio sim math command_line files
tools/lanebrook-trace: session audio play sim math command_line files
tools/lanebrook-assets: model sim math
tools/lanebrook-config: settings platform command_line files
tools/lanebrook-icon: model
tools/lanebrook-render: session audio render sheet play model sim math platform command_line files
"
# Who may include SDL or Xlib, who EGL, and who GL (path prefixes).
window_system="platform/ tools/lanebrook-config/"
egl="platform/egl/"
gl="platform/ render/ sheet/ app/ tools/lanebrook-config/ model/model_draw.cpp model/uploaded_scene.cpp math/gl_rotate_quat.cpp"

if [ "${1:-}" = --table ]; then
  grep -v '^$' <<< "$layers"
  exit 0
fi
root=${1:-"$(cd "$(dirname "$0")/.." && pwd)"}

# The folders of the tree that the table names, and those grep reads: one grep and one awk
# for the whole tree, since a process for each include line took half a minute. A folder
# beneath another one in the table is read with that one, not twice.
rows=
folders=()
while IFS=: read -r folder allowed; do
  [ -n "$folder" ] && [ -d "$root/$folder" ] || continue
  rows+="$folder:$allowed"$'\n'
  folders+=("$folder")
done <<< "$layers"
searched=()  # as paths
for folder in "${folders[@]}"; do
  again=0
  for other in "${folders[@]}"; do
    [[ $folder == "$other"/* ]] && again=1
  done
  for path in "${searched[@]}"; do
    [ "$path" = "$root/$folder" ] && again=1  # a folder with two rows
  done
  [ "$again" -eq 1 ] || searched+=("$root/$folder")
done

# awk judges each include line by the rules of every table folder it lies in, and prints, in
# the table's order, "=FILE:LINE: reason" for a wrong one. A line "?FOLDER" before one makes
# it wrong only if FOLDER is a folder of the tree, which awk cannot look up; else the header
# is the system's, such as <sys/stat.h>.
judge='
function header_of(text,  rest) {  # the name between <> or "", else the whole line
  if (!match(text, /^[^#]*#[[:space:]]*include[[:space:]]*[<"]/)) return text
  rest = substr(text, RLENGTH + 1)
  if (!match(rest, /^[^>"]+[>"]/)) return text
  return substr(rest, 1, RLENGTH - 1)
}
function has_prefix(path, prefixes,  n, i, p) {
  n = split(prefixes, p, " ")
  for (i = 1; i <= n; i++) if (index(path, p[i]) == 1) return 1
  return 0
}
function wrong(k, message) { out[k] = out[k] "=" where ": " message "\n" }
function judge(k,  target, i, n, layer) {
  if (index(h, "SDL") == 1 || index(h, "X11/") == 1) {
    if (!has_prefix(path, ENVIRON["window_system"]))
      wrong(k, "window-system header <" h "> outside platform/")
    return
  }
  if (index(h, "EGL/") == 1) {
    if (!has_prefix(path, ENVIRON["egl"])) wrong(k, "EGL header <" h "> outside platform/egl/")
    return
  }
  if (index(h, "GL/") == 1) {
    if (!has_prefix(path, ENVIRON["gl"]))
      wrong(k, "GL header <" h "> in a layer that draws nothing")
    return
  }
  if (!index(h, "/")) return  # a header of the same folder, or of the system
  target = h
  sub(/\/[^\/]*$/, "", target)
  if (target == folder[k] || index(target, folder[k] "/") == 1) return  # its own, or beneath it
  n = split(allowed[k], layer, " ")
  for (i = 1; i <= n; i++) if (target == layer[i]) return
  out[k] = out[k] "?" target "\n"
  wrong(k, folder[k] "/ may not include " h " (it may include: " \
           (allowed[k] == "" ? " nothing else" : allowed[k]) ")")
}
BEGIN {
  root = ENVIRON["root"]
  rows = split(ENVIRON["rows"], row, "\n") - 1
  for (k = 1; k <= rows; k++) {
    i = index(row[k], ":")
    folder[k] = substr(row[k], 1, i - 1)
    allowed[k] = substr(row[k], i + 1)
  }
}
{
  i = index($0, ":"); file = substr($0, 1, i - 1); rest = substr($0, i + 1)
  i = index(rest, ":"); line = substr(rest, 1, i - 1)
  h = header_of(substr(rest, i + 1))
  path = index(file, root "/") == 1 ? substr(file, length(root) + 2) : file
  where = path ":" line
  for (k = 1; k <= rows; k++) if (index(path, folder[k] "/") == 1) judge(k)
}
END { for (k = 1; k <= rows; k++) printf "%s", out[k] }'

failures=0
unless_system=0
while IFS= read -r entry; do
  case $entry in
    '?'*)
      unless_system=1
      named=${entry#?} ;;
    '='*)
      if [ "$unless_system" -eq 0 ] || [ -d "$root/$named" ]; then
        printf '%s\n' "${entry#=}" >&2
        failures=$((failures + 1))
      fi
      unless_system=0 ;;
  esac
done < <([ ${#searched[@]} -eq 0 ] ||
  grep -rnE '^[[:space:]]*#[[:space:]]*include' "${searched[@]}" \
    --include='*.h' --include='*.cpp' |
  root=$root rows=$rows window_system=$window_system egl=$egl gl=$gl awk "$judge")

if [ "$failures" -gt 0 ]; then
  echo "check-layers: $failures wrong include(s)" >&2
  exit 1
fi
echo "check-layers: every include goes down a layer"
