#!/usr/bin/env bash
# One benchmark program of two builds, run in turn ROUNDS times (so that a busy machine slows
# both alike); prints each benchmark's least time per iteration for both, and new / old: CPU
# time, or real time for a benchmark timed by the wall clock (named .../real_time, as the
# frames of bench_render, whose GL draws on threads of its own). The figures are read from
# --benchmark_out, which a program with a reporter of its own writes as well. TIME cpu takes CPU
# time throughout: the work done, for GL on one thread (LP_NUM_THREADS=0), on a machine too busy
# for the wall clock to say much.
#   bench/side_by_side.sh OLD_PROGRAM NEW_PROGRAM [ROUNDS, default 4] [TIME: auto (default), cpu]
# e.g. bench/side_by_side.sh ../old/build/bench/bench_step build/bench/bench_step
#      tests/with-display.sh bench/side_by_side.sh ../old/build/bench/bench_render build/bench/bench_render
set -euo pipefail
old=$1 new=$2 rounds=${3:-4} time=${4:-auto}
out=$(mktemp /tmp/side-by-side-XXXXXX.csv)
trap 'rm -f "$out"' EXIT
printf '%-42s %14s %14s %8s\n' benchmark old new new/old
for _ in $(seq "$rounds"); do
    for side in old new; do
        "${!side}" --benchmark_min_time=0.3 --benchmark_out="$out" \
            --benchmark_out_format=csv > /dev/null 2>&1
        awk -F, -v side=$side -v time="$time" \
            '/^"/ { t = time == "auto" && $1 ~ /\/real_time"$/ ? $3 : $4; print side, $1, t, $5 }' \
            "$out"
    done
done | awk '
    { key = $2; t = $3; unit[key] = $4
      if (!(($1, key) in best) || t < best[$1, key]) best[$1, key] = t; names[key] = 1 }
    END { for (k in names) printf "%-42s %11.3f %-2s %11.3f %-2s %8.3f\n", k, best["old", k], unit[k],
                                  best["new", k], unit[k], best["new", k] / best["old", k] }' |
    sort
