#!/usr/bin/env bash
# lanebrook-trace's score sheets end to end: --rolls on lists of pin counts (finished games,
# an unfinished one, impossible ones refused naming the ball), and --score on a recorded game
# of ten frames for two players, replayed to its recorded end and checked against its hash.
#   score.sh TRACE SCRIPTS
set -u
trace=$1 scripts=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs lanebrook-trace with "$@"; its status in $status, its output in $work/out and err.
run() {
  "$trace" "$@" >"$work/out" 2>"$work/err" </dev/null
  status=$?
}

expect_sheet() {  # WHAT EXPECTED-TEXT
  [ "$status" = 0 ] || fail "$1: exit status $status ($(head -n1 "$work/err"))"
  [ "$(cat "$work/out")" = "$2" ] || fail "$1: the sheet is
$(cat "$work/out")"
}

expect_refusal() {  # WHAT MESSAGE
  [ "$status" = 2 ] || fail "$1: exit status $status, not 2"
  [ -s "$work/out" ] && fail "$1: prints $(head -n1 "$work/out")"
  grep -qF -- "$2" "$work/err" || fail "$1: says '$(head -n1 "$work/err")'"
}

run --rolls 10,10,10,10,10,10,10,10,10,10,10,10
[ "$(tail -n1 "$work/out")" = "total 300" ] || fail "twelve strikes: $(tail -n1 "$work/out")"

run --rolls 10,7,3,9,0,10,0,8,8,2,0,6,10,10,10,8,1
expect_sheet "a card added up by hand" "frame 1  X  20
frame 2  7 /  39
frame 3  9 -  48
frame 4  X  66
frame 5  - 8  74
frame 6  8 /  84
frame 7  - 6  90
frame 8  X  120
frame 9  X  148
frame 10  X 8 1  167
total 167"

run --rolls=10,10,4
expect_sheet "an unfinished game" "frame 1  X  24
frame 2  X
frame 3  4"

run --rolls 1,1,1,1,1,1,1,1,1,1,1,1,7,5
expect_refusal "too many pins in a frame" "ball 14: 7 + 5 is more than the 10 pins of frame 7"
run --rolls 10,10,10,10,10,10,10,10,10,10,10,10,10
expect_refusal "a ball after the end" "ball 13: the game is over after ball 12"
run --rolls 3,-1
expect_refusal "a negative count" "ball 2: '-1' is not a count of pins, 0 to 10"
run --rolls 3,seven
expect_refusal "no number" "ball 2: 'seven' is not a count of pins"

run --score "$scripts/ten_frames.txt"
expect_sheet "the recorded game of ten frames" "player Ann
frame 1  X  19
frame 2  (8) 1  28
frame 3  4 4  36
frame 4  4 /  54
frame 5  (8) 1  63
frame 6  7 2  72
frame 7  (8) 1  81
frame 8  4 4  89
frame 9  4 /  107
frame 10  (8) 1  116
total 116
player Bo
frame 1  5 1  6
frame 2  - 8  14
frame 3  (7) -  21
frame 4  6 2  29
frame 5  3 /  44
frame 6  5 1  50
frame 7  - 8  58
frame 8  (7) -  65
frame 9  6 2  73
frame 10  3 / 7  90
total 90"

# Without its game line the same input is free play: no sheet, and another final world.
grep -v '^game ' "$scripts/ten_frames.txt" >"$work/free.txt"
run --score "$work/free.txt"
expect_refusal "a recording of free play" "free.txt is no game of frames"
run --hash "$work/free.txt"
[ "$status" = 3 ] || fail "free play replayed to the game's own world (status $status)"
echo PASS
