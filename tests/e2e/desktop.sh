#!/usr/bin/env bash
# The game on a desktop with a window manager (openbox on an Xvfb of its own, so that focus,
# minimising and window closing work as users see them):
#   desktop.sh CASE GAME RUN_DIR
# focus        another window focused: the pointer is left where it is put and the ball does
#              not move; back in focus, the pointer rests at the window's (320, 240) and steers
# minimised    the pointer is never put back while the game is minimised
# windowclose  the window destroyed from outside (xdotool windowclose) ends the game, status 0
# windowclose-fullscreen  the same in fullscreen, and the display mode is the desktop's after
# oversize     a 1920 x 1080 window on the 1280 x 1024 screen opens with its frame's top left
#              corner, title bar and all, on the screen
set -uo pipefail
case_name=$1
game=$2
run_dir=$3

work=$(mktemp -d /tmp/lanebrook-desktop-XXXXXX)
xvfb_pid=
wm_pid=
game_pid=
other_pid=
cleanup() {
    for pid in "$game_pid" "$other_pid" "$wm_pid" "$xvfb_pid"; do
        [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/stderr" ] && { echo "--- the game's stderr:" >&2; cat "$work/stderr" >&2; }
    exit 1
}
source "$(dirname "$0")/wait-lib.sh"

# The X server, 1280 x 1024 so that another window fits beside a 1024 x 768 game, and openbox.
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 +extension RANDR -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r -t 10 number <&3 || fail "Xvfb did not start"
export DISPLAY=:$number
# Openbox's first start on a machine builds the font caches: it may take seconds. Each look is
# bounded, so that a server that does not answer cannot hold the test past its time, and a
# window manager that is not up within 20 s is started once more before the test gives up.
start_openbox() {
    openbox --sm-disable >>"$work/openbox.log" 2>&1 &
    wm_pid=$!
}
openbox_ready_within() {
    within "$1" 'timeout 2 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'
}
start_openbox
if ! openbox_ready_within 20; then
    kill -KILL "$wm_pid" 2>/dev/null
    echo "openbox was not up after 20 s; starting it again" >&2
    start_openbox
    openbox_ready_within 20 || {
        cat "$work/openbox.log" >&2
        fail "openbox did not start, twice in 20 s"
    }
fi

# The game in a directory of its own: copies of the game and the configurator (they find data/
# and QDX.cfg beside themselves) and data/ from the run directory. Arguments: the display choice.
cp "$game" "$work/lanebrook" && cp "$run_dir/lanebrook-config" "$work/" ||
    fail "could not copy the programs"
game=$work/lanebrook
ln -s "$run_dir/data" "$work/data"
start_game() {
    "$work/lanebrook-config" "$@" --depth 32 --refresh default || fail "could not write QDX.cfg"
    (cd "$work" && exec "$game") 2> "$work/stderr" &
    game_pid=$!
    window=$(timeout 15 xdotool search --sync --name '^Lanebrook$' 2>/dev/null | head -n 1)
    [ -n "$window" ] || fail "no window titled \"Lanebrook\" appeared"
    focus_window "$window" || fail "the game's window never got the focus"
}

# Activates window $1 until the window manager reports it active (it may not manage it yet).
focus_window() {
    for _ in $(seq 50); do
        xdotool windowactivate "$1" 2>/dev/null
        sleep 0.2
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
    done
    return 1
}

wait_for_exit() {
    within 5 '! kill -0 "$game_pid" 2>/dev/null' || fail "still running after 5 s"
    wait "$game_pid"
    status=$?
    game_pid=
}

pointer() { xdotool getmouselocation | sed -E 's/x:([0-9]+) y:([0-9]+).*/\1 \2/'; }

# Waits up to 5 s (a slow start under load) for the pointer to be at ($1, $2).
pointer_reaches() {
    local point="$1 $2"
    within 5 '[ "$(pointer)" = "$point" ]'
}

# The screen point of the window's client point (320, 240).
rest_point() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 }
        /Absolute upper-left Y/ { y = $4 } END { print x + 320, y + 240 }'
}

# The screen's size in its current mode, as WxH.
screen_size() { xdpyinfo | awk '/dimensions:/ { print $2; exit }'; }

shot() { import -window "$window" "$work/$1.png" || fail "no screenshot $1"; }
# Pixels that differ by more than 8 % between two screenshots.
changed() { compare -metric AE -fuzz 8% "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1; }

case "$case_name" in
focus)
    start_game --windowed --resolution 1024x768
    read -r rest_x rest_y <<< "$(rest_point)"
    pointer_reaches "$rest_x" "$rest_y" || fail "the pointer is at $(pointer), not at $rest_x $rest_y"

    xmessage -geometry 200x60+1070+900 "another program" &
    other_pid=$!
    other=$(timeout 10 xdotool search --sync --class Xmessage 2>/dev/null | head -n 1)
    [ -n "$other" ] || fail "the other window did not appear"
    focus_window "$other" || fail "could not focus the other window"
    sleep 1  # for the game to take the loss of focus, even under load
    shot unfocused
    xdotool mousemove 800 600
    sleep 0.5
    [ "$(pointer)" = "800 600" ] || fail "the pointer moved to $(pointer) while another window had the focus"
    xdotool mousemove_relative -- 60 0
    sleep 0.5
    shot moved-unfocused
    [ "$(changed unfocused moved-unfocused)" -lt 100 ] ||
        fail "the ball moved while another window had the focus"

    focus_window "$window" || fail "could not focus the game again"
    pointer_reaches "$rest_x" "$rest_y" ||
        fail "back in focus, the pointer is at $(pointer), not at $rest_x $rest_y"
    xdotool mousemove_relative -- 60 0
    within 10 'shot steered; [ "$(changed moved-unfocused steered)" -gt 20000 ]' ||
        fail "back in focus, the mouse does not steer"
    xdotool key Escape
    wait_for_exit
    [ "$status" -eq 0 ] || fail "exit status $status after Escape"
    ;;
minimised)
    start_game --windowed --resolution 1024x768
    read -r rest_x rest_y <<< "$(rest_point)"  # minimising does not move the window
    # The game has taken its focus once the pointer rests: a slow start must not take it later.
    pointer_reaches "$rest_x" "$rest_y" || fail "the pointer is at $(pointer), not at $rest_x $rest_y"
    xdotool windowminimize --sync "$window" || fail "could not minimise the game"
    sleep 0.3
    xdotool mousemove 800 600
    for _ in 1 2 3 4 5; do
        xdotool mousemove_relative -- 10 0
        sleep 0.1
    done
    [ "$(pointer)" = "850 600" ] || fail "the pointer was moved to $(pointer) while minimised"
    focus_window "$window" || fail "could not bring the game back"
    pointer_reaches "$rest_x" "$rest_y" ||
        fail "restored, the pointer is at $(pointer), not at $rest_x $rest_y"
    kill -TERM "$game_pid"
    wait_for_exit
    [ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
    ;;
windowclose | windowclose-fullscreen)
    desktop_mode=$(screen_size)
    if [ "$case_name" = windowclose ]; then
        start_game --windowed --resolution 1024x768
    else
        start_game --fullscreen --resolution "$desktop_mode"
    fi
    xdotool mousemove_relative -- 30 0 click 1  # a ball rolling: the frames keep coming
    sleep 0.3
    xdotool windowclose "$window" || fail "xdotool windowclose failed"
    wait_for_exit
    [ "$status" -eq 0 ] || fail "exit status $status after the window was destroyed"
    grep -q 'X Error' "$work/stderr" && fail "an X error was reported"
    [ "$(screen_size)" = "$desktop_mode" ] ||
        fail "the display mode was not restored"
    ;;
oversize)
    start_game --windowed --resolution 1920x1080
    # The frame's corner: the window's own, less the frame's left and top as openbox gives them.
    frame_corner() {
        local extents x y
        extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
        [ -n "$extents" ] || return 1
        read -r left _ top _ <<< "$extents"
        read -r x y <<< "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF }
            /Absolute upper-left Y/ { y = $NF } END { print x, y }')"
        corner="$((x - left)) $((y - top))"
    }
    wait_for frame_corner "openbox to give the window its frame" 10
    read -r corner_x corner_y <<< "$corner"
    [ "$corner_x" -ge 0 ] && [ "$corner_y" -ge 0 ] ||
        fail "the frame's top left corner is at ($corner_x, $corner_y), off the screen"
    xdotool key Escape
    wait_for_exit
    [ "$status" -eq 0 ] || fail "exit status $status after Escape"
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
echo "PASS: $case_name"
