#!/usr/bin/env bash
# lanebrook-render on a full disk, made with a file-size limit (ulimit -f; the tool ignores
# SIGXFSZ itself, so that write fails with EFBIG as on a full disk): exit 1 with a message
# naming the file, and no part of a file left in the folder: no temporary file, no cut PNG,
# animation or sound track. The PNGs finished before the failure stay, each whole.
#   full_disk.sh TOOL SOURCE_ROOT
set -euo pipefail
tool=$1
root=$2
strike=$root/tests/tools/lanebrook-render/scripts/pocket_strike.txt
scratch=$(mktemp -d /tmp/lanebrook-render-full-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
export -n DISPLAY WAYLAND_DISPLAY

failures=0
fail() {
  echo "FAIL ($1): ${*:2}" >&2
  failures=$((failures + 1))
}

# why | limit in KiB | the file that fails | whole PNGs kept | options
cases=(
  'the first PNG cut mid-way|32|frame_000000\.png|none|--size 256x192 --to 0'
  'the animation cut after some PNGs|40|animation\.webp|some|--size 64x48 --every 10 --to 2000'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r why limit file kept args <<< "$entry"
  read -r -a argv <<< "$args"
  out=$scratch/out
  rm -rf "$out"
  status=0
  (ulimit -f "$limit"; exec "$tool" "$strike" --out "$out" "${argv[@]}") \
    >/dev/null 2>"$scratch/err" || status=$?
  [ "$status" -eq 1 ] || fail "$why" "exit $status, not 1: $(cat "$scratch/err")"
  grep -qE "cannot write .*/$file: File too large" "$scratch/err" ||
    fail "$why" "no message naming $file: $(cat "$scratch/err")"
  [ -d "$out" ] || { fail "$why" "no folder"; continue; }
  pngs=$(cd "$out" && ls -A | grep -c '^frame_' || true)
  [ "$kept" = none ] && [ "$pngs" -ne 0 ] && fail "$why" "$pngs PNGs kept, none expected"
  [ "$kept" = some ] && [ "$pngs" -eq 0 ] && fail "$why" "no PNG kept: the limit is too low"
  for left in $(cd "$out" && ls -A); do
    if [[ ! $left =~ ^frame_[0-9]{6}\.png$ ]]; then
      fail "$why" "$left left in the folder"
    elif ! identify -regard-warnings "$out/$left" >/dev/null 2>&1; then
      fail "$why" "$left is not a whole PNG"
    fi
  done
done

# The sound track alone, cut mid-way.
mkdir -p "$scratch/sound"
status=0
(ulimit -f 64; exec "$tool" "$strike" --audio "$scratch/sound/strike.wav") \
  >/dev/null 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] || fail "the sound track" "exit $status, not 1: $(cat "$scratch/err")"
grep -qE "cannot write .*/strike\.wav: File too large" "$scratch/err" ||
  fail "the sound track" "no message naming strike.wav: $(cat "$scratch/err")"
left=$(ls -A "$scratch/sound")
[ -z "$left" ] || fail "the sound track" "$left left in the folder"
[ "$failures" -eq 0 ] && echo "full disk: $((${#cases[@]} + 1)) cases, no part of a file left"
