#!/usr/bin/env bash
# Builds the game with ThreadSanitizer (its own build directory) and plays it for 20 s under
# X (a private Xvfb when no display is set), with keys, clicks and mouse movement sent by
# xdotool. Fails on any ThreadSanitizer report, and when the game does not end cleanly.
#   scripts/tsan.sh            build, then play (TSAN_BUILD, TSAN_SECONDS to change)
#   scripts/tsan.sh --play     the play session alone, on the current display
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${TSAN_BUILD:-$here/build-tsan}
seconds=${TSAN_SECONDS:-20}

build_game() {
    # clang at -O1 with line tables, as for the ASan build: its reports keep their lines.
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_C_FLAGS=-fsanitize=thread -DCMAKE_CXX_FLAGS=-fsanitize=thread \
        -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
        -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread \
        -DLANEBROOK_TESTS=OFF -DLANEBROOK_BENCH=OFF -DLANEBROOK_LTO=OFF > /dev/null &&
        cmake --build "$build" --target lanebrook lanebrook-config lanebrook-data
}

if [ "${1:-}" != --play ]; then
    build_game || exit 1
    exec "$here/tests/with-display.sh" bash "$0" --play
fi

game=$build/run/lanebrook
work=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; fi
    rm -rf "$work"
}
trap cleanup EXIT
# Its own directory: copies of the programs (data/ and QDX.cfg are found beside them), data/
# from the run directory, a 1024 x 768 window, default refresh.
cp "$game" "$build/run/lanebrook-config" "$work/"
game=$work/lanebrook
[ -d "$build/run/data" ] && ln -s "$build/run/data" "$work/data"
(cd "$work" && "$work/lanebrook-config" --windowed --resolution 1024x768 --depth 32 \
    --refresh default) || { echo "tsan: could not write QDX.cfg" >&2; exit 1; }

export TSAN_OPTIONS="halt_on_error=0 exitcode=66 log_path=$work/tsan second_deadlock_stack=1"
# Mesa's software rasteriser synchronises its worker threads in ways ThreadSanitizer cannot
# see from outside (it is not instrumented) and reports them as races: draw on one thread.
# The game's own two threads are checked in full either way.
export LP_NUM_THREADS=0
(cd "$work" && exec "$game") &
pid=$!
window=$(timeout 60 xdotool search --sync --name '^Lanebrook$' | head -n 1)
[ -n "$window" ] || { echo "tsan: the game opened no window" >&2; exit 1; }
xdotool windowfocus "$window" 2>/dev/null || true

# Every input the game acts on, over and over: keys pressed and held, both buttons, the mouse.
keys=(Return c Up Down 1 2 5 9 0 KP_Add KP_Subtract Return c)
end=$(( $(date +%s) + seconds ))
i=0
while [ "$(date +%s)" -lt "$end" ]; do
    key=${keys[$(( i % ${#keys[@]} ))]}
    xdotool key "$key" 2>/dev/null || true
    xdotool keydown KP_Add sleep 0.05 keyup KP_Add 2>/dev/null || true
    # Moved as a mouse moves it: the captured pointer takes relative motion only.
    dx=$(( (i * 37) % 61 - 30 ))
    xdotool mousemove_relative -- "$dx" 0 2>/dev/null || true
    xdotool click 1 2>/dev/null || true
    [ $(( i % 5 )) -eq 0 ] && { xdotool click 3 2>/dev/null || true; }
    i=$(( i + 1 ))
    sleep 0.05
done

xdotool key Escape 2>/dev/null || true
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
    echo "tsan: Escape did not end the game; sending SIGTERM" >&2
    kill -TERM "$pid"
fi
wait "$pid"
status=$?
pid=

reports=$(cat "$work"/tsan.* 2>/dev/null | grep -c 'WARNING: ThreadSanitizer' || true)
cat "$work"/tsan.* 2>/dev/null
echo "tsan: $i rounds of input in ${seconds} s; exit status $status; $reports ThreadSanitizer report(s)"
[ "$reports" -eq 0 ] && [ "$status" -eq 0 ]
