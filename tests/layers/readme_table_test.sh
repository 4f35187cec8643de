#!/usr/bin/env bash
# README.md's Layout section states the layer table that scripts/check-layers.sh enforces: each
# row "folder/ -> the folders it may include" there, against the script's --table. Words in
# parentheses are no folders (platform/ -> (SDL2, ...)), and the order of rows and of words
# is free. A difference is shown as a diff of arrows.
#   readme_table_test.sh CHECK_SCRIPT README
set -euo pipefail
check=$1
readme=$2

# Both tables as sorted lines: "folder/" for each row, "folder/ -> layer" for each arrow.
arrows() {
  awk '{
    folder = $1; sub(/\/$/, "", folder)
    print folder "/"
    for (i = 2; i <= NF; i++) print folder "/ -> " $i
  }' | LC_ALL=C sort
}

from_script=$("$check" --table | sed 's/:/ /' | arrows)
from_readme=$(awk '
  /^## / { in_layout = ($0 == "## Layout") }
  in_layout && /^    [^ ]+\/ +-> / {
    row = $0
    sub(/ *-> */, " ", row)
    gsub(/\([^)]*\)/, "", row)
    print row
  }' "$readme" | arrows)

[ -n "$from_readme" ] ||
  { echo "FAIL: no \"folder/ -> ...\" rows in the Layout section of $readme" >&2; exit 1; }
if [ "$from_script" != "$from_readme" ]; then
  echo "FAIL: the layer tables differ (-: scripts/check-layers.sh, +: README.md's Layout):" >&2
  diff -u --label check-layers.sh --label README.md <(echo "$from_script") <(echo "$from_readme") |
    tail -n +3 | grep '^[-+]' >&2 || true
  exit 1
fi
echo "readme-table: README.md's Layout states check-layers.sh's table"
