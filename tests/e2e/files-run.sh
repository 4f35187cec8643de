#!/usr/bin/env bash
# Where the game's files are found, end to end: started from / by its absolute path it finds
# data/ and QDX.cfg beside itself and writes nothing anywhere else.
# Usage: files-run.sh BUILD_DIR CLOSE_TOOL CASE    (CASE: from-root)
source "$(dirname "$0")/display-lib.sh"
build=$1
close_tool=$2
case_name=$3
game_title="Lanebrook"
config_title="Lanebrook display settings"
scratch=$(realpath "$scratch")  # as the programs find their own folders
errors=$scratch/errors

# start_from_root PROGRAM [ENV...]: the program started from / by its absolute path, with the
# given environment changes and its standard error in $errors; its pid in $game_pid.
start_from_root() {
  local program=$1
  shift
  start / env "$@" sh -c 'exec "$0" 2>"$1"' "$program" "$errors"
  game_pid=$last_pid
}

expect_window_then_close() {
  local window
  window=$(window_named "$game_title" 20)
  [ -n "$window" ] || fail "no game window; stderr: $(cat "$errors" 2>/dev/null)"
  sleep 0.5
  "$close_tool" "$window" || fail "could not ask the game window to close"
  wait_exit "$game_pid" 10
  [ "$exit_status" -eq 0 ] || fail "exit status $exit_status after closing the window"
}

case "$case_name" in
  from-root)
    # Copies of the programs in a folder of their own, data/ beside them.
    dir=$scratch/game
    mkdir -p "$dir"
    game=$(own_copy "$build/run/lanebrook" "$dir")
    config=$(own_copy "$build/run/lanebrook-config" "$dir")
    ln -s "$build/run/data" "$dir/data"
    root_before=$(ls -A /)
    (cd / && "$config" --windowed --resolution 1024x768 --depth 32 --refresh default) ||
      fail "could not write QDX.cfg"
    expect_bytes "$dir/QDX.cfg" "00 02 00 00 00 01 00 00 00 07 00 00 00"
    start_from_root "$game"
    expect_window_then_close
    [ "$(ls -A /)" = "$root_before" ] || fail "something was written in /"
    ;;
  *) fail "unknown case $case_name" ;;
esac
echo "files-run $case_name: ok"
