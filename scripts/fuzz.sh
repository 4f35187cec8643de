#!/usr/bin/env bash
# Runs every libFuzzer target (each parser of outside input) for FUZZ_SECONDS (default 60)
# each, seeded with its corpus from the source tree (tests/<folder>/corpus/<target>/). Builds
# with clang, ASan and UBSan in its own folder (FUZZ_BUILD, default build-fuzz). New inputs
# gather in FUZZ_BUILD/corpus/<target>, crashes in FUZZ_BUILD/crashes/<target>; a finding in any
# target fails the run. As many targets run at once as there are cores. Prints each target's
# executions.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$here/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
# Longer inputs find nothing new in these formats and slow the fuzzer down many times over.
max_len=${FUZZ_MAX_LEN:-4096}

# target | seed folders in the source tree
targets=(
  "ms3d_fuzz|tests/model/corpus/ms3d_fuzz tests/model/fixtures"
  "settings_fuzz|tests/settings/corpus/settings_fuzz"
  "script_fuzz|tests/session/corpus/script_fuzz"
  "bmp_fuzz|tests/model/corpus/bmp_fuzz"
  "oil_pattern_fuzz|data/patterns"
)
names=()
for t in "${targets[@]}"; do names+=("${t%%|*}"); done

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLANEBROOK_FUZZ=ON -DLANEBROOK_BENCH=OFF -DLANEBROOK_LTO=OFF >/dev/null
cmake --build "$build" --target "${names[@]}"

# One target for its time; its log in FUZZ_BUILD/<target>.log.
fuzz_one() {
  local name=$1 folder seeds=() binary
  for folder in $2; do seeds+=("$here/$folder"); done
  binary=$(find "$build/tests" -type f -name "$name" -perm -u+x | head -n 1)
  mkdir -p "$build/corpus/$name" "$build/crashes/$name"
  # The seeds stay read-only in the source tree: libFuzzer writes new inputs to the first folder.
  "$binary" -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$name/" "$build/corpus/$name" "${seeds[@]}" \
    > "$build/$name.log" 2>&1
}

# Each fuzzer runs on one core: as many at once as there are cores.
echo "== ${names[*]}: ${seconds} s each, $(nproc) at a time"
pids=()
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
  fuzz_one "${t%%|*}" "${t#*|}" &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  name=${names[$i]}
  if ! wait "${pids[$i]}"; then
    status=1
    tail -n 40 "$build/$name.log"
  fi
  grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$build/$name.log" | sed "s/^/$name: /"
done
exit $status
