#!/usr/bin/env bash
# The stored games replayed by lanebrook-trace built three more ways, each compared with
# tests/determinism/hashes.txt (make test checks the normal build, with and without the C
# library's FMA code): clang, a cross build for aarch64 under qemu-aarch64, one for 32-bit
# x86 (SSE2 arithmetic) under qemu-i386, and WebAssembly (emscripten) under node. Only
# lanebrook-trace is built for these: LANEBROOK_HEADLESS needs no SDL, OpenGL or X11. Their
# folders are BUILD-clang, BUILD-aarch64, BUILD-i686 and BUILD-wasm.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
base=${1:-$here/build}

# Built as the default build is. (Without -g, emcc minifies its JavaScript with acorn, which a
# node from outside Debian's packages does not find.)
build_trace() {
    local dir=$1
    shift
    cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLANEBROOK_HEADLESS=ON \
        -DLANEBROOK_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)" --target lanebrook-trace
}

# Where emcc keeps its CMake platform file (/usr/share/emscripten on Debian).
emcc_root() { dirname "$(readlink -f "$(command -v emcc)")"; }

check() {
    local name=$1 start=$SECONDS
    shift
    echo "--- $name"
    "$here/scripts/replay-hashes.sh" "$@"
    echo "--- $name: $((SECONDS - start)) s"
}

build_trace "$base-clang" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
check "clang" "$base-clang/tools/lanebrook-trace/lanebrook-trace"
build_trace "$base-aarch64" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/aarch64-linux-gnu.cmake"
check "aarch64 under qemu" "$base-aarch64/tools/lanebrook-trace/lanebrook-trace" qemu-aarch64
build_trace "$base-i686" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/i686-linux-gnu.cmake"
check "i686 with SSE2 under qemu" "$base-i686/tools/lanebrook-trace/lanebrook-trace" qemu-i386
# node reads the recordings through NODERAWFS, the real file system. Its fetch would take the
# .wasm file's path for a URL: off, so that the program loads it from the disk.
build_trace "$base-wasm" -DCMAKE_TOOLCHAIN_FILE="$(emcc_root)/cmake/Modules/Platform/Emscripten.cmake" \
    -DCMAKE_EXE_LINKER_FLAGS="-sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1"
check "WebAssembly under node" "$base-wasm/tools/lanebrook-trace/lanebrook-trace.js" \
    node --no-experimental-fetch
