#!/usr/bin/env bash
# A finished game lands in the history of a temporary XDG_DATA_HOME (HOME and the
# configuration folder temporary too, so nothing of the user's is touched): lanebrook
# --history lists it with each player's total as lanebrook-trace --score adds them up, and
# the recording it names lies in games/ there and replays to its recorded end. A broken
# history then makes --history fail with its path and line, and is left byte for byte.
#   history.sh SCRIPT_INTO_HISTORY GAME TRACE SCRIPT
set -u
into=$1 game=$2 trace=$3 script=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
unset DISPLAY

"$into" "$script" >"$work/into" || fail "the game did not go into the history: $(cat "$work/into")"
"$game" --history >"$work/report" 2>"$work/err" || fail "--history failed: $(cat "$work/err")"
cat "$work/report"
head -n1 "$work/report" | grep -qx "history $XDG_DATA_HOME/lanebrook/history.txt: 1 game" ||
  fail "the report's head: $(head -n1 "$work/report")"

# Each player's total as the scorer adds up the recording.
"$trace" --score "$script" >"$work/sheet" || fail "--score failed"
for player in Ann Bo; do
  total=$(awk -v p="player $player" '$0 == p { on = 1 } on && /^total / { print $2; exit }' "$work/sheet")
  [ -n "$total" ] || fail "no total for $player in the sheet"
  grep -qE "^  $player  games 1  best $total  average $total\.0$" "$work/report" ||
    fail "$player's line is not best and average $total"
done

recording=$(sed -n 's/^    best game [^ ]*: //p' "$work/report" | head -n1)
case "$recording" in
  "$XDG_DATA_HOME"/lanebrook/games/*.rec) ;;
  *) fail "the recording is not in the data folder's games/: $recording" ;;
esac
read -r _ _ recorded <<< "$(tail -n 1 "$recording")"
replayed=$("$trace" --hash "$recording") || fail "the recording does not replay: $replayed"
[ "$replayed" = "$recorded" ] || fail "the recording replays to $replayed, not $recorded"

# A broken history is refused with its path and line, and left as it was.
history=$XDG_DATA_HOME/lanebrook/history.txt
sed -i '3s/ [0-9]*$/ 11/' "$history"
cp "$history" "$work/broken"
"$game" --history >/dev/null 2>"$work/err"
status=$?
[ "$status" = 2 ] || fail "--history on a broken history: status $status, not 2"
grep -q "^lanebrook: $history: line 3: " "$work/err" || fail "--history says: $(cat "$work/err")"
"$into" "$script" >/dev/null 2>"$work/err" && fail "a game went into a broken history"
cmp -s "$history" "$work/broken" || fail "the broken history was changed"
[ "$(ls "$XDG_DATA_HOME/lanebrook/games" | wc -l)" = 2 ] ||
  fail "the second game's recording was not kept"
echo PASS
