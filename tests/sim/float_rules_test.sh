#!/usr/bin/env bash
# Flags that change the simulation's arithmetic are refused, by name: by the configure step
# when given in CMAKE_CXX_FLAGS, and by the simulation's own sources when they reach the
# compiler some other way.
#   float_rules_test.sh SOURCE_ROOT CXX
set -euo pipefail
root=$1
cxx=$2
scratch=$(mktemp -d /tmp/lanebrook-floats-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
failures=0

for flag in -ffast-math -Ofast -ffp-contract=fast "-O2 -funsafe-math-optimizations"; do
  named=${flag##* }
  if cmake -S "$root" -B "$scratch/build" -DCMAKE_CXX_FLAGS="$flag" >/dev/null 2>"$scratch/err"; then
    echo "FAIL: configured with CMAKE_CXX_FLAGS=$flag" >&2
    failures=$((failures + 1))
  elif ! tr -s ' \n' ' ' < "$scratch/err" | grep -q -- "holds $named, which changes the simulation's arithmetic"; then
    echo "FAIL: $flag refused without its name: $(cat "$scratch/err")" >&2
    failures=$((failures + 1))
  fi
  rm -rf "$scratch/build"
done

for source in sim/step.cpp math/quaternion.cpp audio/synth.cpp; do
  if "$cxx" -std=c++17 -I"$root" -ffast-math -fsyntax-only "$root/$source" 2>"$scratch/err"; then
    echo "FAIL: $source compiles with -ffast-math" >&2
    failures=$((failures + 1))
  elif ! grep -q -- '-ffast-math .* reorders the simulation' "$scratch/err"; then
    echo "FAIL: $source refuses -ffast-math without naming it: $(head -3 "$scratch/err")" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "float rules: every flag refused by name"
