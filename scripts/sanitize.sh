#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in its own folder
# (SANITIZE_BUILD, default build-asan) and runs the unit and rendering tests there: every test
# but the end-to-end ones (tests/e2e, whose window and timing checks belong to the plain build),
# the soak (its own `make soak`) and the replays of the stored games (tests/determinism, a
# check of the arithmetic, not of memory). Any report fails the run. Built by clang at -O1 with
# line tables only, as sanitizer builds usually are: gcc at -O2 with full debug information
# took several times as long to compile the same checks; clang also gives a second compiler's
# reading of the whole program, and the stack traces still name the line.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${SANITIZE_BUILD:-$here/build-asan}
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

optimise="-O1 -gline-tables-only -DNDEBUG"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DLANEBROOK_BENCH=OFF -DLANEBROOK_LTO=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="$optimise" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$optimise" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j "$(nproc)"
# Leaks are not looked for: Mesa, SDL and Xlib keep memory to the end of the process by
# design, and the game's own allocations all live as long as it does.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build" && ctest --output-on-failure -j "$(nproc)" -E '^(e2e\.|display-|play\.soak|determinism\.)'
