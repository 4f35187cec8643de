#!/usr/bin/env bash
# Checks that the layers under the programs keep no state of their own: no variable at
# namespace scope, global or a file's own, that the program can change. It reads the symbols
# of their libraries in BUILD: writable data (.data, .bss, common, thread-local) is a fault;
# constants and code are not. Prints each such variable with its library and exits 1.
#   scripts/check-state.sh BUILD
#   scripts/check-state.sh --count BUILD   how many such variables each library of BUILD has,
#                                          the programs' too (nothing is allowed there)
set -euo pipefail
count=0
if [ "${1:-}" = --count ]; then
  count=1
  shift
fi
build=${1:?usage: check-state.sh [--count] BUILD}

libraries="sim/liblb_sim.a math/liblb_math.a math/liblb_math_gl.a play/liblb_play.a
           render/liblb_render.a model/liblb_model.a model/liblb_model_gl.a
           sheet/liblb_score_sheet.a sheet/liblb_score_sheet_layout.a"
# What may stay, each for its reason:
#   gutterPath()::table: the gutter path, a constant built once on first use (with its guard);
#   DW.ref.*: the compiler's own pointers for exception handling; __gnu_lto_slim: its marker;
#   __odr_asan.*: AddressSanitizer's one-definition markers beside each extern constant;
#   __unnamed_N: the data clang's sanitizers keep beside the code they check (the source
#   locations and type descriptions of their reports), a name no code of ours can take.
allowed='^(guard variable for )?gutterPath\(\)::table$'

# The writable variables of one archive's objects, one name a line.
writable() {
  objdump -t -C "$1" | awk '$0 ~ / O / {
      for (i = 1; i <= NF; ++i) if ($i ~ /^(\.bss|\.data|\.tbss|\.tdata|\*COM\*)/) break
      if (i > NF || $i ~ /^\.data\.rel\.ro/) next
      first = i + 2; if ($first == ".hidden") ++first
      name = $first; for (j = first + 1; j <= NF; ++j) name = name " " $j
      print name
    }' | grep -Ev '^(__gnu_lto_slim|DW\.ref\..*|__odr_asan\..*|__unnamed_[0-9]+)$' | sort -u || true
}

if [ "$count" -eq 1 ]; then
  find "$build" -name 'liblb_*.a' -not -path '*/tests/*' | sort | while read -r archive; do
    printf '%4d  %s\n' "$(writable "$archive" | grep -c . || true)" "${archive#"$build"/}"
  done
  # The programs' own objects, beside their libraries.
  for program in lanebrook lanebrook-trace lanebrook-render lanebrook-config; do
    objects=$(find "$build" -path "*/CMakeFiles/$program.dir/*.o" | sort)
    [ -n "$objects" ] || continue
    total=0
    for object in $objects; do total=$((total + $(writable "$object" | grep -c . || true))); done
    printf '%4d  %s (its own objects)\n' "$total" "$program"
  done
  exit 0
fi

status=0
for library in $libraries; do
  archive=$build/$library
  if [ ! -f "$archive" ]; then
    echo "check-state: $archive is not built" >&2
    exit 1
  fi
  table=$(objdump -t -C "$archive")
  # A compiler that keeps only its link-time code (clang's bitcode) leaves no symbols to read.
  if ! grep -q '\.text' <<< "$table"; then
    echo "check-state: $library has no machine code to read (link-time objects only): not checked"
    exit 77
  fi
  # objdump -t: ADDRESS FLAGS SECTION SIZE NAME; an object symbol's flags hold an O.
  found=$(writable "$archive" | grep -Ev "$allowed" || true)
  if [ -n "$found" ]; then
    while IFS= read -r name; do echo "$library: mutable state: $name" >&2; done <<< "$found"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "check-state: no mutable namespace-scope state in sim, math, play, render, sheet, model"
exit "$status"
