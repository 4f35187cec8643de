#!/usr/bin/env bash
# One benchmark program of two builds, run in turn ROUNDS times (so that a busy machine slows
# both alike); prints each benchmark's least CPU time per iteration for both, and new / old.
#   bench/side_by_side.sh OLD_PROGRAM NEW_PROGRAM [ROUNDS, default 4]
# e.g. bench/side_by_side.sh ../old/build/bench/bench_step build/bench/bench_step
set -euo pipefail
old=$1 new=$2 rounds=${3:-4}
for _ in $(seq "$rounds"); do
    for side in old new; do
        "${!side}" --benchmark_min_time=0.3 --benchmark_format=csv 2>/dev/null |
            awk -F, -v side=$side '/^"BM_/ { print side, $1, $4, $5 }'
    done
done | awk '
    { key = $2; t = $3; unit[key] = $4
      if (!(($1, key) in best) || t < best[$1, key]) best[$1, key] = t; names[key] = 1 }
    END { printf "%-32s %14s %14s %8s\n", "benchmark", "old", "new", "new/old"
          for (k in names) printf "%-32s %11.1f %-2s %11.1f %-2s %8.3f\n", k, best["old", k], unit[k],
                                  best["new", k], unit[k], best["new", k] / best["old", k] }' |
    sort
