#!/usr/bin/env bash
# Makes tests/math/simulation_trig_args.bin: the arguments the simulation gives sin, cos and
# acos. A copy of this tree (git archive HEAD) whose math/quaternion.cpp writes each argument to
# a file runs lanebrook-trace over the six stored games and a throw sweep; then every distinct
# argument of the games is kept, and every 28th of the sweep's other sin and cos arguments above
# 2^-27 and every 18th of its other acos arguments (sorted by bit pattern). It logs the calls of
# std::sin, std::cos and std::acos: once the quaternions call exact_trig, log those instead.
#   scripts/gather-trig-args.sh [OUT]     (OUT: default tests/math/simulation_trig_args.bin)
# About 2 GB of scratch space under $TMPDIR and a few minutes.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/tests/math/simulation_trig_args.bin}
work=$(mktemp -d "${TMPDIR:-/tmp}/lanebrook-trig-XXXXXX")
trap 'rm -rf "$work"' EXIT

git -C "$here" archive HEAD | tar -x -C "$work" --one-top-level=tree
python3 - "$work/tree/math/quaternion.cpp" <<'EOF'
import sys
path = sys.argv[1]
s = open(path).read()
log = '''#include <cstdio>
#include <cstdlib>

namespace {
// Each argument, tagged s, c or a, to $LANEBROOK_TRIG_LOG.
void logArg(char tag, double x) {
    static std::FILE* f = std::getenv("LANEBROOK_TRIG_LOG")
                              ? std::fopen(std::getenv("LANEBROOK_TRIG_LOG"), "ab")
                              : nullptr;
    if (f != nullptr) {
        std::fputc(tag, f);
        std::fwrite(&x, sizeof x, 1, f);
    }
}
double logSin(double x) { logArg('s', x); return std::sin(x); }
double logCos(double x) { logArg('c', x); return std::cos(x); }
double logAcos(double x) { logArg('a', x); return std::acos(x); }
}  // namespace
'''
s = s.replace('#include <cmath>\n', '#include <cmath>\n' + log, 1)
# The calls below the logging helpers go through them.
cut = s.index('}  // namespace\n') + len('}  // namespace\n')
rest = s[cut:].replace('std::sin(', 'logSin(').replace('std::cos(', 'logCos(')
open(path, 'w').write(s[:cut] + rest.replace('std::acos(', 'logAcos('))
EOF
cmake -S "$work/tree" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLANEBROOK_TESTS=OFF -DLANEBROOK_BENCH=OFF >/dev/null
cmake --build "$work/build" --target lanebrook-trace >/dev/null
trace=$work/build/tools/lanebrook-trace/lanebrook-trace

export LANEBROOK_TRIG_LOG=$work/games.log
for script in "$here"/tests/tools/lanebrook-trace/scripts/*.txt "$here/docs/pocket-strike.rec"; do
  "$trace" --hash "$script" >/dev/null
done
export LANEBROOK_TRIG_LOG=$work/sweep.log
for x in $(seq 160 480); do
  printf '0 cursor %d 240\n0 lclick\n' "$x" | "$trace" --hash --seed 1 --ticks 6000 - >/dev/null
done
unset LANEBROOK_TRIG_LOG

cat >"$work/pick.cpp" <<'EOF'
// pick GAMES SWEEP OUT: distinct arguments of GAMES, a sample of those only in SWEEP.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

using List = std::vector<uint64_t>;

void read(const char* path, List& sinCos, List& acos) {
    std::FILE* f = std::fopen(path, "rb");
    unsigned char record[9];
    while (f != nullptr && std::fread(record, 1, 9, f) == 9) {
        uint64_t bits;
        std::memcpy(&bits, record + 1, 8);
        (record[0] == 'a' ? acos : sinCos).push_back(bits);
    }
    if (f != nullptr) std::fclose(f);
    for (List* l : {&sinCos, &acos}) {
        std::sort(l->begin(), l->end());
        l->erase(std::unique(l->begin(), l->end()), l->end());
    }
}

List pick(const List& games, const List& sweep, size_t every, double below) {
    List out = games;
    size_t n = 0;
    for (uint64_t bits : sweep) {
        double x;
        std::memcpy(&x, &bits, 8);
        if (std::fabs(x) < below || std::binary_search(games.begin(), games.end(), bits)) continue;
        if (n++ % every == 0) out.push_back(bits);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void put(std::FILE* f, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xff), f);
}

int main(int, char** argv) {
    List gamesSinCos, gamesAcos, sweepSinCos, sweepAcos;
    read(argv[1], gamesSinCos, gamesAcos);
    read(argv[2], sweepSinCos, sweepAcos);
    const List sinCos = pick(gamesSinCos, sweepSinCos, 28, 0x1p-27);
    const List acos = pick(gamesAcos, sweepAcos, 18, 0.0);
    std::FILE* f = std::fopen(argv[3], "wb");
    put(f, sinCos.size(), 4);
    put(f, acos.size(), 4);
    for (uint64_t v : sinCos) put(f, v, 8);
    for (uint64_t v : acos) put(f, v, 8);
    std::printf("%zu sin and cos arguments, %zu acos arguments\n", sinCos.size(), acos.size());
    return std::fclose(f) == 0 ? 0 : 1;
}
EOF
c++ -std=c++17 -O2 -o "$work/pick" "$work/pick.cpp"
"$work/pick" "$work/games.log" "$work/sweep.log" "$out"
