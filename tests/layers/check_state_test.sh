#!/usr/bin/env bash
# The state check: passes on this build, and names a variable planted in a tiny stand-in
# build, while it lets constants and a function's own constant table be.
#   check_state_test.sh CHECK_SCRIPT BUILD
set -euo pipefail
check=$1
build=$2
scratch=$(mktemp -d /tmp/lanebrook-state-XXXXXX)
trap 'rm -rf "$scratch"' EXIT

status=0
"$check" "$build" >/dev/null || status=$?
[ "$status" -eq 77 ] && { echo "the build keeps no machine code to read: skipped"; exit 77; }
[ "$status" -eq 0 ] || { echo "FAIL: the build's own libraries do not pass" >&2; exit 1; }

# archive LIBRARY SOURCE: a one-object library of the stand-in build.
archive() {
  mkdir -p "$scratch/$(dirname "$1")"
  printf '%s\n' "$2" > "$scratch/source.cpp"
  g++ -c -O2 -o "$scratch/object.o" "$scratch/source.cpp"
  ar rcs "$scratch/$1" "$scratch/object.o"
}
for library in sim/liblb_sim.a math/liblb_math.a math/liblb_math_gl.a render/liblb_render.a \
               model/liblb_model.a model/liblb_model_gl.a sheet/liblb_score_sheet.a \
               sheet/liblb_score_sheet_layout.a; do
  archive "$library" 'const int kLimit[4] = {1, 2, 3, 4}; int limit(int i) { return kLimit[i]; }'
done
archive play/liblb_play.a 'namespace { int ticksSeen; } int countTick() { return ++ticksSeen; }'
if "$check" "$scratch" 2>"$scratch/err"; then
  echo "FAIL: a variable of a file's own was not found" >&2
  exit 1
fi
grep -q 'play/liblb_play.a: mutable state: (anonymous namespace)::ticksSeen' "$scratch/err" ||
  { echo "FAIL: the message does not name it: $(cat "$scratch/err")" >&2; exit 1; }
[ "$(wc -l < "$scratch/err")" -eq 1 ] || { echo "FAIL: more than the one: $(cat "$scratch/err")" >&2; exit 1; }
echo "check-state: the build passes, a planted variable is named"
