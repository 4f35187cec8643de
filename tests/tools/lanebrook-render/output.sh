#!/usr/bin/env bash
# What lanebrook-render writes, with no display (DISPLAY unset): a PNG for each drawn tick named
# by the tick, one animation that lasts as long as the ticks drawn, the frames and an estimate
# of the bytes stated first, the progress bar only on a terminal, no file written through a
# link left in the output folder, and nothing written when the models cannot be loaded.
#   output.sh TOOL SOURCE_ROOT
set -euo pipefail
tool=$1
root=$2
strike=$root/tests/tools/lanebrook-render/scripts/pocket_strike.txt
scratch=$(mktemp -d /tmp/lanebrook-render-out-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
export -n DISPLAY WAYLAND_DISPLAY

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
listing() { (cd "$1" && ls | tr '\n' ' '); }

# The drawn ticks: from, from + every, ... up to to; each picture at --size.
"$tool" "$strike" --out "$scratch/a" --size 64x48 --from 100 --every 250 --to 1100 2>"$scratch/err"
expected='animation.webp frame_000100.png frame_000350.png frame_000600.png frame_000850.png frame_001100.png '
[ "$(listing "$scratch/a")" = "$expected" ] || fail "files: $(listing "$scratch/a")"
for png in "$scratch"/a/frame_*.png; do
  [ "$(identify -format '%m %wx%h' "$png")" = 'PNG 64x48' ] || fail "$png is not a 64x48 PNG"
done
# Each picture lasts --every ms (the game's pace): (1100 - 100 + 250) ms, in centiseconds.
read -r format canvas total <<< "$(identify -format '%m %Wx%H %T\n' "$scratch/a/animation.webp" |
  awk '{ f = $1; c = $2; t += $3 } END { print f, c, t }')"
[ "$format $canvas $total" = 'WEBP 64x48 125' ] || fail "animation: $format $canvas, $total cs"

# Standard error, not a terminal: only the frames and the estimate, which is within a factor of
# two of the bytes written.
estimate='^lanebrook-render: 5 frames, about ([0-9.]+) (KB|MB), into .*/a$'
if [ "$(wc -l < "$scratch/err")" -ne 1 ] || ! [[ $(cat "$scratch/err") =~ $estimate ]]; then
  fail "standard error: $(cat "$scratch/err")"
else
  said=$(awk -v n="${BASH_REMATCH[1]}" -v u="${BASH_REMATCH[2]}" \
    'BEGIN { printf "%d", n * (u == "KB" ? 1e3 : 1e6) }')
  written=$(cat "$scratch"/a/* | wc -c)
  [ "$said" -le $((written * 2)) ] && [ "$written" -le $((said * 2)) ] ||
    fail "estimated $said bytes, wrote $written"
fi

# A world that stands still: one picture in the animation, lasting all the ticks drawn.
printf '# No input: nothing moves.\n' > "$scratch/still.txt"
"$tool" "$scratch/still.txt" --out "$scratch/still" --size 32x24 --every 1000 --to 3000 2>/dev/null
read -r pictures total <<< "$(identify -format '%T\n' "$scratch/still/animation.webp" |
  awk '{ n++; t += $1 } END { print n, t }')"
[ "$pictures $total" = '1 400' ] || fail "still animation: $pictures pictures, $total cs"

# With no --to: 3000 ticks after the script's last event (tick 0 here).
"$tool" "$strike" --out "$scratch/b" --size 32x24 --every 1000 2>/dev/null
[ "$(listing "$scratch/b")" = 'animation.webp frame_000000.png frame_001000.png frame_002000.png frame_003000.png ' ] ||
  fail "default --to: $(listing "$scratch/b")"

# On a terminal, a progress bar on standard error.
script -qec "'$tool' '$strike' --out '$scratch/c' --size 32x24 --every 500 --to 1000" \
  "$scratch/typescript" >/dev/null
grep -q '\[#\{40\}\] 3/3 frames' "$scratch/typescript" ||
  fail "no progress bar on a terminal: $(cat "$scratch/typescript")"

# A link in the folder under a frame's name is refused and left as it was, and what it points
# to left alone; nothing else is left in the folder.
mkdir "$scratch/d"
echo precious > "$scratch/precious"
ln -s "$scratch/precious" "$scratch/d/frame_000000.png"
status=0
"$tool" "$strike" --out "$scratch/d" --size 32x24 --to 0 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] && grep -q 'cannot create .*frame_000000.png' "$scratch/err" ||
  fail "a link in --out: exit $status: $(cat "$scratch/err")"
[ "$(cat "$scratch/precious")" = precious ] || fail "written through the link"
[ -L "$scratch/d/frame_000000.png" ] && [ "$(cd "$scratch/d" && ls -A)" = frame_000000.png ] ||
  fail "a link in --out: the folder holds $(cd "$scratch/d" && ls -A | tr '\n' ' ')"

# A file under a frame's name (an earlier run's picture) is replaced, not written over: a hard
# link to it elsewhere keeps what it held.
ln -f "$scratch/precious" "$scratch/b/frame_000000.png"
"$tool" "$strike" --out "$scratch/b" --size 32x24 --to 0 2>/dev/null
[ "$(identify -format '%m' "$scratch/b/frame_000000.png")" = PNG ] || fail "the frame not replaced"
[ "$(cat "$scratch/precious")" = precious ] || fail "written through a hard link"

# A missing parent of --out is a failure to write, not a folder tree made.
status=0
"$tool" "$strike" --out "$scratch/none/out" --to 0 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] && grep -q 'cannot make the folder' "$scratch/err" ||
  fail "a missing parent: exit $status: $(cat "$scratch/err")"

# The readers' one rule for a recording cut inside its last line (a kill, a full disk): drawn
# up to its last whole line, and said; a script with nothing in it is a still lane.
printf 'seed 3\n0 lclick\n20 rcl' > "$scratch/cut.rec"
"$tool" "$scratch/cut.rec" --out "$scratch/f" --size 32x24 --every 500 2>"$scratch/err" ||
  fail "a cut recording: $(cat "$scratch/err")"
grep -q 'cut.rec: line 3: cut short' "$scratch/err" || fail "the cut not said: $(cat "$scratch/err")"
: > "$scratch/empty.txt"
"$tool" "$scratch/empty.txt" --out "$scratch/g" --size 32x24 --every 1000 2>"$scratch/err" ||
  fail "an empty script: $(cat "$scratch/err")"

# A data folder with no models: a failure before any picture, and no --out folder.
mkdir -p "$scratch/empty/data"
status=0
"$tool" "$strike" --out "$scratch/e" --data "$scratch/empty/data" 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] && grep -q 'cannot load the scene models' "$scratch/err" && [ ! -e "$scratch/e" ] ||
  fail "no models: exit $status: $(cat "$scratch/err")"

[ "$failures" -eq 0 ] && echo "output: ok"
