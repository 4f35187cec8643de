#!/usr/bin/env bash
# Fuzzes the .ms3d reader with libFuzzer for a bounded time (FUZZ_SECONDS, default 60), seeded
# with the real-world model files. Builds with clang in its own folder (FUZZ_BUILD, default
# build-fuzz); new inputs gather in FUZZ_BUILD/ms3d-corpus, crashes in FUZZ_BUILD/ms3d-crashes.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$here/build-fuzz}
seconds=${FUZZ_SECONDS:-60}

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLANEBROOK_FUZZ=ON -DLANEBROOK_BENCH=OFF >/dev/null
cmake --build "$build" --target ms3d_fuzz

corpus=$build/ms3d-corpus
crashes=$build/ms3d-crashes
mkdir -p "$corpus" "$crashes"
# The seeds stay read-only in the source tree: libFuzzer writes new inputs to the first folder.
"$build/tests/model/ms3d_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$crashes/" "$corpus" "$here/tests/model/fixtures"
