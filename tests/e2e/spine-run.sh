#!/usr/bin/env bash
# End-to-end checks of the real game: its window, the ways it ends, the cursor, no display.
#   spine-run.sh CASE GAME RUN_DIR [CLOSE_REQUEST]
# CASE: window | close | cursor | throw | missing-model | no-display | unreachable-display |
# signal-NAME (NAME: TERM, INT, HUP). Every case but the two without a display needs an X
# display (tests/with-display.sh).
set -uo pipefail

case_name=$1
game=$2
run_dir=$3
close_request=${4:-}

fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/wait-lib.sh"

# xdotool, tried again when the X server drops its connection (seen now and then with Xvfb).
xdo() {
    local attempt
    for attempt in 1 2 3; do
        if xdotool "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}

# The game runs in a directory of its own: copies of the game and the configurator (they find
# data/ and QDX.cfg beside themselves), data/ from the run directory, and display settings
# for a 1024 x 768 window (windowed, 1024 x 768, 32 bits, the display's own refresh rate).
source "$(dirname "$0")/work-lib.sh"
work_run_dir "$game" "$run_dir"
game=$work/lanebrook

start_game() {
    (cd "$work" && exec "$game") 2> "$work/stderr" &
    game_pid=$!
    window=$(timeout 15 xdotool search --sync --name '^Lanebrook$' 2>/dev/null | head -n 1)
    [ -n "$window" ] || { cat "$work/stderr" >&2; fail "no window titled \"Lanebrook\" appeared"; }
}

# Waits up to $1 seconds for the game to end; sets `status` and `elapsed` (seconds).
wait_for_exit() {
    local limit=$1 start now
    start=$(date +%s%N)
    while kill -0 "$game_pid" 2>/dev/null; do
        now=$(date +%s%N)
        [ $(( (now - start) / 1000000 )) -lt $(( limit * 1000 )) ] ||
            fail "still running after ${limit} s"
        sleep 0.02
    done
    wait "$game_pid"
    status=$?
    game_pid=
    elapsed=$(awk "BEGIN { printf \"%.3f\", ($(date +%s%N) - $start) / 1e9 }")
}

end_with_close_request() {
    [ -x "$close_request" ] || fail "no close-request helper"
    "$close_request" "$window" || fail "could not send the close request"
    wait_for_exit 5
    [ "$status" -eq 0 ] || fail "exit status $status after the close request"
}

# Holds key $1 for a tenth of a second: the controls see a key only as it is held at a tick,
# and a synthetic press and release can fall between two ticks.
press() {
    xdo keydown "$1" && sleep 0.1 && xdo keyup "$1"
}

# The id of the top-level window titled $1, waiting up to 10 s for it.
window_titled() {
    local title=$1 id=
    within 10 'id=$(xwininfo -root -tree 2>/dev/null |
        awk -v t=" \"$title\":" "index(\$0, t) && !found { print \$1; found = 1 }")
        [ -n "$id" ]' && echo "$id"
}

# How many pixels of the pin rack's part of the picture differ between two screenshots.
rack_pixels_changed() {
    compare -metric AE -fuzz 8% -extract 560x330+120+100 "$1" "$2" null: 2>&1 | cut -d' ' -f1
}

# Whether the rack, in a screenshot taken now, differs from before.png by over 5000 pixels.
pins_knocked_over() {
    import -window "$window" "$work/after.png" || fail "no screenshot after the throw"
    changed=$(rack_pixels_changed "$work/before.png" "$work/after.png")  # compare's status: 1 if unlike
    [ "${changed%.*}" -gt 5000 ] 2>/dev/null
}

case "$case_name" in
window)
    start_game
    geometry=$(xwininfo -id "$window")
    width=$(awk '/Width:/ { print $2 }' <<< "$geometry")
    height=$(awk '/Height:/ { print $2 }' <<< "$geometry")
    [ "$width" = 1024 ] && [ "$height" = 768 ] || fail "window is ${width} x ${height}"
    grep -q 'Map State: IsViewable' <<< "$geometry" || fail "window is not shown"
    end_with_close_request
    ;;
close)
    start_game
    end_with_close_request
    echo "ended ${elapsed} s after the close request"
    ;;
cursor)
    # The pointer, moved as a mouse moves it, goes back where it rests: the window's (320, 240).
    start_game
    xdo mousemove_relative -- 280 260 || fail "could not move the pointer"
    within 5 'location=$(xdo getmouselocation); [[ $location == "x:320 y:240 "* ]]' ||
        fail "pointer stayed at: $location"
    end_with_close_request
    ;;
throw)
    # A straight throw from the start knocks pins over; Escape still ends the game at once.
    start_game
    wait_for 'window_drawn "$window"' "the game to draw its window"
    import -window "$window" "$work/before.png" || fail "no screenshot before the throw"
    xdo mousemove 320 240 click 1 || fail "could not click"
    changed=
    within 20 pins_knocked_over || fail "the rack looks the same after the throw ($changed)"
    echo "$changed pixels changed where the pins stood"
    press Escape || fail "could not send Escape"
    wait_for_exit 2
    [ "$status" -eq 0 ] || fail "exit status $status after Escape"
    ;;
missing-model)
    # Without the ball's model the game says so and ends before any window opens; standard
    # error names the file, beside the game wherever it was started from, and the reason.
    rm -f "$work/data"
    mkdir "$work/data"
    cp -r "$run_dir/data/." "$work/data/"
    rm "$work/data/Ball.ms3d"
    (cd / && exec "$game") 2> "$work/stderr" &
    game_pid=$!
    box=$(window_titled Error) || { cat "$work/stderr" >&2; fail "the box \"Error\" never appeared"; }
    xwininfo -root -tree | grep -q '"Lanebrook"' && fail "a game window opened"
    xdo key --window "$box" Return || fail "the box \"Error\" appeared but took no key"
    within 5 '! xwininfo -id "$box" >/dev/null 2>&1' ||
        fail "the box \"Error\" appeared but did not close when Return was pressed"
    wait_for_exit 5
    [ "$status" -ne 0 ] || fail "exit status 0 after a missing model"
    grep -qF "Couldn't load the model $(realpath "$work")/data/Ball.ms3d" "$work/stderr" ||
        fail "standard error lacks the message: $(cat "$work/stderr")"
    grep -qF "Cannot read $(realpath "$work")/data/Ball.ms3d: No such file or directory" \
        "$work/stderr" ||
        fail "standard error does not name the file and the reason: $(cat "$work/stderr")"
    ;;
signal-*)
    # A signal that asks the program to end (the terminal gone, for HUP) ends it as the close
    # box does: through the main loop and the teardown that restores the display mode.
    start_game
    kill -s "${case_name#signal-}" "$game_pid" || fail "could not send SIG${case_name#signal-}"
    wait_for_exit 5
    [ "$status" -eq 0 ] || fail "exit status $status after SIG${case_name#signal-}"
    ;;
no-display)
    (cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
        timeout 30 "$game") > "$work/stdout" 2> "$work/stderr" < /dev/null
    status=$?
    cat "$work/stderr"
    [ "$status" -ne 124 ] || fail "hung without a display"
    [ "$status" -ne 0 ] || fail "exit status 0 without a display"
    # One line that says so and how to mend it, and nothing of the libraries below it.
    expected="lanebrook: no display to open the game's window on: set DISPLAY to an X display (for example DISPLAY=:0) and start the game again"
    [ "$(cat "$work/stderr")" = "$expected" ] || fail "standard error is not the one line: $(cat "$work/stderr")"
    [ "$status" -eq 1 ] || fail "exit status $status without a display"
    ;;
unreachable-display)
    # DISPLAY names a display no X server serves: one line naming it, whether or not a
    # QDX.cfg is there (without one the configurator is not started: it could not show itself).
    number=7301
    while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
        number=$((number + 1))
    done
    expected="lanebrook: no display to open a window on: the X display ':$number' that DISPLAY names cannot be reached (is its X server running, and may this user connect to it?)"
    for settings in kept removed; do
        [ "$settings" = kept ] || rm -f "$work/QDX.cfg"
        # A runtime folder as a login session has one: without it the Wayland library SDL
        # tries next says so on stderr itself.
        mkdir -p -m 700 "$work/runtime"
        (cd "$work" && exec env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=":$number" \
            XDG_RUNTIME_DIR="$work/runtime" timeout 30 "$game") \
            > "$work/stdout" 2> "$work/stderr" < /dev/null
        status=$?
        [ "$status" -ne 124 ] || fail "QDX.cfg $settings: hung on a display that is not there"
        [ "$(cat "$work/stderr")" = "$expected" ] ||
            fail "QDX.cfg $settings: standard error is not the one line: $(cat "$work/stderr")"
        [ "$status" -eq 1 ] || fail "QDX.cfg $settings: exit status $status"
        [ ! -e "$work/QDX.cfg" ] || [ "$settings" = kept ] ||
            fail "the configurator wrote QDX.cfg on a display that is not there"
    done
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
echo "PASS: $case_name"
