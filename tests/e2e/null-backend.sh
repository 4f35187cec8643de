#!/usr/bin/env bash
# The game's own main loop on the null backend, with no X server, its input from a list.
#   null-backend.sh CASE GAME_ON_NULL TRACE RUN_DIR
# CASE: throw (a scripted throw, frames drawn off screen, Escape; the recording it writes
# replays in lanebrook-trace to the world hash the game wrote), escape (Escape ends the game
# with status 0), escape-tap (so does Escape let go in the same moment, before any tick),
# killed (a recording game killed: what it wrote still replays, and the older recording it
# was to replace stays), closed-stderr (the recording never takes descriptor 2), replay-length
# (--replay says how long the replay plays, and names one that asks for hours of nothing).
set -uo pipefail

case_name=$1
game=$2
trace=$3
run_dir=$4

fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/wait-lib.sh"

# The game finds data/ and QDX.cfg beside itself.
source "$(dirname "$0")/work-lib.sh"
work_run_dir "$game" "$run_dir"

# A steer to the left, a throw, the spheres shown and hidden, a slower then a faster pace,
# the next ball thrown, and Escape (milliseconds after the event before).
throw_list() {
    cat <<'LIST'
200 motion -40 0
100 motion -20 3
50 button left down
60 button left up
400 key 0x43 down   # C: the collision spheres
0 key 0x43 up
300 key 0x6D down   # keypad minus: slower
100 key 0x6D up
800 key 0x6B down   # keypad plus: faster again
100 key 0x6B up
1500 button left down
40 button left up
100 key 0x1B down sys  # Alt+Escape is the window system's: not the game's
0 key 0x1B up sys
300 motion 25 0
50 button left down
40 button left up
800 key 0x1B down   # Escape ends the game
LIST
}

# Runs the game on the list in $work/events with arguments "$@"; sets `status`.
run_game() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
        LANEBROOK_STATS=1 LANEBROOK_NULL_EVENTS="$work/events" \
        "$work/lanebrook" "$@" 2> "$work/stderr"
    status=$?
}

# The recording replays to the hash the game wrote, and frames were drawn.
check_throw() {
    [ "$status" -eq 0 ] || { cat "$work/stderr" >&2; fail "exit status $status"; }

    read -r word ticks recorded <<< "$(tail -n 1 "$work/game.rec")"
    [ "$word" = end ] || fail "the recording's last line is \"$word $ticks $recorded\""
    for kind in cursor lclick 'keydown 0x43' 'keydown 0x6D' 'keydown 0x6B'; do
        grep -q " $kind" "$work/game.rec" ||
            { cat "$work/game.rec" >&2; fail "no \"$kind\" recorded"; }
    done
    replayed=$("$trace" --hash "$work/game.rec") || fail "lanebrook-trace failed: $replayed"
    [ "$replayed" = "$recorded" ] || fail "replayed to $replayed, the game wrote $recorded"
    # LANEBROOK_STATS: the pace, with the ticks that came late and those dropped.
    grep -Eq '^lanebrook stats: .*, [0-9]+ ticks caught up late, [0-9]+ dropped, frames [1-9]' \
        "$work/stderr" || { cat "$work/stderr" >&2; fail "no stats line with late and dropped ticks"; }

    frames=$(sed -n 's/.*frames \([0-9]*\),.*/\1/p' "$work/stderr")
    [ "${frames:-0}" -gt 0 ] || { cat "$work/stderr" >&2; fail "no frame was drawn"; }
    echo "$ticks ticks, $frames frames, world $recorded"
}

case "$case_name" in
throw)
    throw_list > "$work/events"
    run_game --record "$work/game.rec"
    check_throw
    ;;
escape | escape-tap)
    # A quit with status 3 long after, should Escape be missed.
    release=100
    [ "$case_name" = escape-tap ] && release=0
    printf '300 key 0x1B down\n%d key 0x1B up\n30000 quit 3\n' "$release" > "$work/events"
    run_game
    [ "$status" -eq 0 ] || { cat "$work/stderr" >&2; fail "exit status $status after Escape"; }
    ;;
killed)
    # Killed once a throw is in the unfinished file that start-up named.
    stored=$(dirname "$0")/../../docs/pocket-strike.rec
    cp "$stored" "$work/game.rec"
    printf '200 motion -30 4\n100 button left down\n50 button left up\n60000 quit 3\n' \
        > "$work/events"
    env -u DISPLAY -u WAYLAND_DISPLAY LANEBROOK_NULL_EVENTS="$work/events" \
        "$work/lanebrook" --record "$work/game.rec" 2> "$work/stderr" &
    game_pid=$!
    wait_for 'grep -q "^lanebrook: recording into " "$work/stderr"' "start-up to name its file"
    unfinished=$(sed -n 's/^lanebrook: recording into \(.*\); it becomes .*/\1/p' "$work/stderr")
    [ -f "$unfinished" ] || fail "start-up named no unfinished file: $(cat "$work/stderr")"
    wait_for 'grep -q "^[0-9]* lclick\$" "$unfinished"' "the throw to be written to $unfinished"
    kill -KILL "$game_pid"; wait "$game_pid" 2>/dev/null; game_pid=
    cmp -s "$work/game.rec" "$stored" ||
        fail "the older recording was changed by a game that did not finish"
    grep -q '^end ' "$unfinished" && fail "a killed game wrote its end line"
    "$trace" --hash "$unfinished" > /dev/null || fail "lanebrook-trace refused the file"
    echo "$(grep -c '^[0-9]' "$unfinished") events kept in $unfinished"
    ;;
closed-stderr)
    # Started with standard error closed: the file holds the recording alone and replays to
    # its end line's world.
    throw_list > "$work/events"
    env -u DISPLAY -u WAYLAND_DISPLAY LANEBROOK_NULL_EVENTS="$work/events" \
        "$work/lanebrook" --record "$work/closed.rec" 2>&-
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status"
    "$trace" --hash "$work/closed.rec" > /dev/null 2> "$work/trace-err" ||
        fail "the recording does not replay: $(cat "$work/trace-err")"
    ;;
replay-length)
    printf 'seed 5\nend 86400000 0000000000000001\n' > "$work/idle.rec"
    printf '100 key 0x1B down\n30000 quit 3\n' > "$work/events"
    run_game --replay "$work/idle.rec"
    [ "$status" -eq 0 ] || { cat "$work/stderr" >&2; fail "exit status $status after Escape"; }
    for line in "replaying $work/idle.rec: 24:00:00 of play at its own pace" \
                "$work/idle.rec asks for 24:00:00 of play, 24:00:00 of it after its last event"; do
        grep -qF "lanebrook: $line" "$work/stderr" || fail "no line \"$line\": $(cat "$work/stderr")"
    done
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
