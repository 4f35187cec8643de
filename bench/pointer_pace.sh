#!/usr/bin/env bash
# The tick's pace while the mouse steers: the game in its 1024 x 768 window on a private Xvfb
# for SECONDS (30), at normal priority (no real-time scheduling, even as root), with the
# pointer moving all along (xdotool, 100 moves a second). Prints ticks per second and the
# timer thread's share of a core; goal: 1000 ticks/s within 0.05 %. GAME... lists games to
# measure side by side in this run (an older build is the anchor for the timer's CPU).
#   bench/pointer_pace.sh SECONDS RUN_DIR GAME...
set -euo pipefail
seconds=$1
run_dir=$(cd "$2" && pwd)
shift 2
work=$(mktemp -d /tmp/lanebrook-pointer-XXXXXX)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Each game is copied beside data/ and a QDX.cfg of the run's own: it finds them beside itself.
ln -s "$run_dir/data" "$work/data"
cp "$run_dir/lanebrook-config" "$work/"
"$work/lanebrook-config" --windowed --resolution 1024x768 --depth 32 --refresh default >/dev/null
source "$(dirname "$0")/private-xvfb-lib.sh"
start_private_xvfb
hz=$(getconf CLK_TCK)

# CPU ticks of the timer thread: named "timer", or, in builds that did not name it, the
# busiest thread other than the main one that still has the process's own name.
timer_cpu() {
    local pid=$1 task best=0 named=
    for task in /proc/"$pid"/task/*; do
        [ "${task##*/}" = "$pid" ] && continue
        local name cpu
        name=$(cat "$task/comm")
        cpu=$(awk '{ print $14 + $15 }' "$task/stat")
        [ "$name" = timer ] && named=$cpu
        [ "$name" = "$(cat /proc/"$pid"/comm)" ] && [ "$cpu" -gt "$best" ] && best=$cpu
    done
    echo "${named:-$best}"
}

# The moves, as one xdotool command: right and back, 10 ms apart, for the whole run.
moves=()
for _ in $(seq $(( seconds * 50 + 100 ))); do
    moves+=(mousemove_relative -- 3 0 sleep 0.01 mousemove_relative -- -3 0 sleep 0.01)
done

for game in "$@"; do
    cp "$game" "$work/lanebrook"
    (cd "$work" && LANEBROOK_STATS=1 exec setpriv --bounding-set -sys_nice ./lanebrook) \
        2>"$work/stderr" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --name '^Lanebrook$' | head -n 1)
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool "${moves[@]}" &
    mover=$!
    sleep "$seconds"
    cpu=$(timer_cpu "$pid")
    kill -TERM "$pid"
    wait "$pid" || true
    kill "$mover" 2>/dev/null || true
    wait "$mover" 2>/dev/null || true
    stats=$(grep 'lanebrook stats' "$work/stderr")
    echo "$game:"
    echo "  $(sed -E 's/.*(run [0-9.]+ s, ticks [0-9]+, [0-9.]+ ticks\/s, tick lateness [^,]*, [0-9]+ ticks caught up late, [0-9]+ dropped),.*/\1/' <<< "$stats")"
    awk -v c="$cpu" -v hz="$hz" -v s="$seconds" -v line="$stats" 'BEGIN {
        match(line, /[0-9.]+ ticks\/s/); rate = substr(line, RSTART, RLENGTH - 8)
        printf "  timer thread %.1f %% of a core; ticks %.3f %% from 1000/s (goal: within 0.05 %%)\n",
            100 * c / hz / s, 100 * (rate - 1000) / 1000 }'
done
