#!/usr/bin/env bash
# What the game says of a QDX.cfg it cannot use as it stands, on the null backend (no display):
#   display-file-notes.sh CASE GAME_ON_NULL RUN_DIR
# empty    an empty file: one line, in the game's name and naming the file, though the file is
#          read again after the configurator (which, with no display, writes nothing)
# foreign  23 bytes of someone else's text: read as the game always read it, and one line
#          naming the file and the window it was taken for
# The game then plays on as the file left it, and Escape ends it with status 0.
set -uo pipefail
case_name=$1 game=$2 run_dir=$3

fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/work-lib.sh"
work_run_dir "$game" "$run_dir"
settings=$(realpath "$work")/QDX.cfg  # as the game finds its own folder
case "$case_name" in
  empty)
    : > "$settings"
    expected="lanebrook: cannot read $settings: 0 bytes, fewer than the 13 of whole settings"
    ;;
  foreign)
    printf "not the game's QDX.cfg\n" > "$settings"
    expected="lanebrook: $settings: not settings lanebrook-config wrote (display-mode byte 110, resolution code 1948284015, colour-depth code 1730176360, refresh-rate code 660958561): taken as a 1024 x 768 window, 32 bits"
    ;;
  *) fail "unknown case $case_name" ;;
esac

echo "300 key 0x1B down" > "$work/events"
env -u DISPLAY -u WAYLAND_DISPLAY LANEBROOK_NULL_CLOCK=virtual \
  LANEBROOK_NULL_EVENTS="$work/events" "$work/lanebrook" 2> "$work/stderr"
status=$?
cat "$work/stderr"
[ "$status" -eq 0 ] || fail "exit status $status"
said=$(grep -F "QDX.cfg" "$work/stderr")
[ "$said" = "$expected" ] || fail "the lines naming QDX.cfg are
$said
not the one line
$expected"
echo "PASS: $case_name"
