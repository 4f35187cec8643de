#!/usr/bin/env bash
# The browser's game: builds BUILD_WEB (default build-web) with emscripten, beside the desktop
# build BUILD (default build), whose lanebrook-assets writes the data packed into the page and
# whose lanebrook-trace the browser test compares with. BUILD_WEB then holds index.html,
# lanebrook.js, lanebrook.wasm and lanebrook.data: serve it with
#     python3 -m http.server -d BUILD_WEB 8000      # and open http://localhost:8000/
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$here/build}")
build_web=$(realpath -m "${2:-$here/build-web}")
# emcc's optimiser (run under node) needs the modules Debian keeps there.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

cmake --build "$build" --target lanebrook-data lanebrook-trace
# Where emcc keeps its CMake platform file (/usr/share/emscripten on Debian).
emcc_root=$(dirname "$(readlink -f "$(command -v emcc)")")
# No link-time optimisation: Debian's emscripten has no LTO build of its libraries.
cmake -S "$here" -B "$build_web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$emcc_root/cmake/Modules/Platform/Emscripten.cmake" \
    -DLANEBROOK_LTO=OFF -DLANEBROOK_TESTS=OFF -DLANEBROOK_BENCH=OFF \
    -DLANEBROOK_WEB_DATA="$build/run/data" ${LANEBROOK_WERROR:+-DLANEBROOK_WERROR=ON} >/dev/null
cmake --build "$build_web" --target lanebrook-web
echo "The browser's game is in $build_web: python3 -m http.server -d $build_web 8000"
