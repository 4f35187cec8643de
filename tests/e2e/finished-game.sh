#!/usr/bin/env bash
# A finished game of frames kept whole however the sitting ends: the game on the null backend
# in virtual time (a game of 140 s takes about a second), Ann's ten frames played by clicks, a
# ball of the next game thrown, then the sitting ended by CASE: escape, close (the close box),
# sigterm, or sigkill (once the history holds the game). The recording the history names then
# scores Ann's finished game to the history's total and replays to the world of its end line;
# every ending but a kill leaves no unfinished file and exits 0.
#   finished-game.sh CASE GAME_ON_NULL TRACE RUN_DIR
set -uo pipefail
case_name=$1 game=$2 trace=$3 run_dir=$4

fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/wait-lib.sh"
source "$(dirname "$0")/work-lib.sh"
work_run_dir "$game" "$run_dir"
export HOME=$work/home XDG_DATA_HOME=$work/xdg-data XDG_CONFIG_HOME=$work/xdg-config

# Twenty balls: each thrown, then brought 6.5 s later, once it has been counted. Then the
# next game's first ball, and the ending.
{
  echo "300 motion 0 0"
  for _ in $(seq 20); do
    printf '50 button left down\n40 button left up\n6500 button left down\n40 button left up\n'
  done
  printf '500 motion -20 0\n50 button left down\n40 button left up\n'
  case "$case_name" in
    escape) printf '3000 key 0x1B down\n100 key 0x1B up\n' ;;
    close) printf '3000 close\n' ;;
    sigterm | sigkill) printf '3000 pause\n' ;;
    *) fail "unknown case $case_name" ;;
  esac
} > "$work/events"

env -u DISPLAY -u WAYLAND_DISPLAY LANEBROOK_NULL_CLOCK=virtual \
  LANEBROOK_NULL_EVENTS="$work/events" "$work/lanebrook" --players Ann 2> "$work/stderr" &
game_pid=$!
history=$XDG_DATA_HOME/lanebrook/history.txt
case "$case_name" in
  sigterm | sigkill)
    wait_for 'grep -q "^lanebrook: the game is in the history" "$work/stderr"' \
      "the finished game to be in the history" 60
    kill -"${case_name#sig}" "$game_pid"
    ;;
esac
wait "$game_pid"
status=$?
game_pid=
cat "$work/stderr"
if [ "$case_name" = sigkill ]; then
  [ "$status" -eq 137 ] || fail "the killed game's status is $status"
else
  [ "$status" -eq 0 ] || fail "exit status $status"
  leftover=$(find "$XDG_DATA_HOME" -name '*.unfinished-*')
  [ -z "$leftover" ] || fail "the recording was not put in place: $leftover"
fi

# The history's game and the file it names.
[ -f "$history" ] || fail "no history"
read -r _ _ named < <(grep '^game ' "$history")
total=$(awk '$1 == "player" { print $3 }' "$history")
[ -f "$named" ] || fail "the history names $named, which is not there"
"$trace" --score "$named" > "$work/sheet" || fail "--score $named failed"
scored=$(awk '/^total / { print $2; exit }' "$work/sheet")
[ -n "$scored" ] || { cat "$work/sheet" >&2; fail "$named scores no finished game"; }
[ "$scored" = "$total" ] || fail "$named scores $scored, the history says $total"
read -r word _ recorded < <(tail -n 1 "$named")
[ "$word" = end ] || fail "$named has no end line"
replayed=$("$trace" --hash "$named") || fail "$named does not replay"
[ "$replayed" = "$recorded" ] || fail "$named replays to $replayed, not $recorded"
echo "PASS: $case_name: $named scores $scored"
