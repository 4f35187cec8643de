#!/usr/bin/env bash
# What a replay is in the real game's window under X: its picture and the pointer. Recording
# and replaying themselves are tested on the null backend (record.sh).
#   replay-window.sh CASE GAME TRACE RUN_DIR
# CASE: pointer (a replay leaves the pointer where the user puts it), matches-render (the
# stored strike's last tick, replayed in the window, is the picture lanebrook-render draws
# with no display), or sheet-matches-render (the same for a recorded game of ten frames and
# its score sheet, replayed twenty times faster).
set -uo pipefail

case_name=$1
game=$2
trace=$3
run_dir=$4

fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/wait-lib.sh"
source "$(dirname "$0")/work-lib.sh"
work_run_dir "$game" "$run_dir"
game=$work/lanebrook
sources=$(cd "$(dirname "$0")/../.." && pwd)

# xdotool, tried again when the X server drops its connection (seen now and then with Xvfb).
xdo() {
    local _
    for _ in 1 2 3; do
        if xdotool "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}

# Starts the game with arguments "$@" and waits for its window.
start_game() {
    (cd "$work" && exec "$game" "$@") 2> "$work/stderr" &
    game_pid=$!
    window=$(timeout 15 xdotool search --sync --name '^Lanebrook$' 2>/dev/null | head -n 1)
    [ -n "$window" ] || { cat "$work/stderr" >&2; fail "no window titled \"Lanebrook\" appeared"; }
    xdo windowfocus --sync "$window" || true
}

# Holds a key for $2 seconds (a tenth by default): the controls see a key only as it is held
# at a tick, and a synthetic press and release can fall between two ticks.
press() { xdo keydown "$1" && sleep "${2:-0.1}" && xdo keyup "$1"; }

# Escape, and the game's end awaited; its status must be $1 (0 by default).
end_with_escape() {
    press Escape || fail "could not send Escape"
    within 5 '! kill -0 "$game_pid" 2>/dev/null' || fail "still running 5 s after Escape"
    wait "$game_pid"
    status=$?
    game_pid=
    [ "$status" -eq "${1:-0}" ] || fail "exit status $status after Escape in the replay"
}

wait_for_replay_end() {
    wait_for '[[ $(xdotool getwindowname "$window") == "Lanebrook - replay ended"* ]]' \
        "the replay to end" "$1"
}

# A screenshot of the game's window as $work/$1.png.
shot() { import -window "$window" "$work/$1.png" || fail "no screenshot $1"; }
# How many pixels of the pin rack's part of the picture differ between two screenshots.
rack_pixels_changed() {
    compare -metric AE -fuzz 8% -extract 560x330+120+100 "$1" "$2" null: 2>&1 | cut -d' ' -f1
}

# Waits for the replay to reach its file's end (the title says so), then takes screenshot $1
# once the rack is still: the last tick's picture may come a frame after the title.
shot_at_replay_end() {
    local name=$1
    wait_for_replay_end "${2:-20}"
    shot "$name"
    wait_for 'mv "$work/$name.png" "$work/$name-previous.png" && shot "$name" &&
        [ "$(rack_pixels_changed "$work/$name-previous.png" "$work/$name.png")" = 0 ]' \
        "the picture to stay still at the replay's end"
}

# same_as_render RECORDING TICK: the window's $work/replayed.png against lanebrook-render's
# picture of that tick, drawn with no display at the window's 1024 x 768.
same_as_render() {
    env -u DISPLAY "$run_dir/lanebrook-render" "$1" --out "$work/drawn" \
        --size 1024x768 --from "$2" --to "$2" 2> "$work/render.err" ||
        { cat "$work/render.err" >&2; fail "lanebrook-render failed"; }
    local drawn differ
    drawn=$(printf '%s/drawn/frame_%06d.png' "$work" "$2")
    [ -f "$drawn" ] || fail "lanebrook-render drew no frame for tick $2"
    # The tolerance of the golden pictures: at most 0.5 % of the pixels by more than 8 levels.
    differ=$(compare -metric AE -fuzz 3.2% "$work/replayed.png" "$drawn" null: 2>&1 | cut -d' ' -f1)
    echo "$differ of 786432 pixels differ between the replay and lanebrook-render"
    [ "${differ%.*}" -le 3932 ] || fail "the replay's last picture is not lanebrook-render's"
}

case "$case_name" in
pointer)
    # The pointer is the user's in a replay: moved there at the start as a mouse moves it
    # (relative motion; a captured pointer would be put back where it rests), it is still
    # there when the replay of two seconds with nothing in them has ended.
    printf 'seed 1\n' > "$work/idle"
    printf 'seed 1\nend 2000 %s\n' "$("$trace" --ticks 2000 --hash "$work/idle")" > "$work/idle.rec"
    start_game --replay "$work/idle.rec"
    xdo mousemove 600 500 && xdo mousemove_relative -- 30 20 || fail "could not move the pointer"
    wait_for_replay_end 20
    location=$(xdo getmouselocation)
    case "$location" in "x:630 y:520 "*) ;; *) fail "the replay moved the pointer: $location" ;; esac
    [ "$(xdotool getwindowname "$window")" = "Lanebrook - replay ended in the recorded world" ] ||
        fail "the idle replay ended elsewhere: $(xdotool getwindowname "$window")"
    end_with_escape
    ;;
matches-render)
    # The stored strike, replayed in the window to its last tick at the recorded pace.
    recording=$sources/docs/pocket-strike.rec
    last=$(awk '$1 == "end" { print $2 }' "$recording")
    start_game --replay "$recording"
    shot_at_replay_end replayed $(( last / 1000 + 20 ))
    end_with_escape
    same_as_render "$recording" "$last"
    ;;
sheet-matches-render)
    # A recorded game of ten frames for two players, replayed in the window at twenty times
    # its pace (Up held), ends showing the score sheet that lanebrook-render draws.
    recording=$sources/tests/tools/lanebrook-trace/scripts/ten_frames.txt
    last=$(awk '$1 == "end" { print $2 }' "$recording")
    start_game --replay "$recording"
    press Up 5.5  # a step faster every 250 ticks held: 20 times the pace
    shot_at_replay_end replayed 120
    end_with_escape
    same_as_render "$recording" "$last"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
echo "PASS: $case_name"
