#!/usr/bin/env bash
# lanebrook's --game and --players refused where they must be: more than four players, a bad
# name, no names, or beside --replay; each said on stderr with status 2, before any window
# (no display is needed).
#   players.sh GAME
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

refused() {  # MESSAGE ARGS...
  local message=$1 status
  shift
  env -u DISPLAY HOME="$work" "$game" "$@" >"$work/out" 2>"$work/err" </dev/null
  status=$?
  [ "$status" = 2 ] || fail "$*: exit status $status, not 2"
  head -n1 "$work/err" | grep -qF -- "lanebrook: $message" ||
    fail "$*: says '$(head -n1 "$work/err")'"
}

refused "--players names one to four players, not 5" --players "Ann,Bo,Cy,Di,Ed"
refused "a player's name must not be empty" --players "Ann,,Bo"
refused "a player's name must not be blank" --players "Ann,   "
refused "a player's name is printable ASCII" --players 'A"B'
refused "a player's name has at most 23 bytes" --players "$(printf 'x%.0s' {1..24})"
refused "--players needs a value" --players
refused "--players is given twice" --players Ann --players=Bo
refused "--game and --players cannot go with --replay" --game --replay "$work/none.rec"
echo PASS
