#!/usr/bin/env bash
# The configurator's window on a real X display: it shows the current file (with none, a mode
# the display offers), OK (button or Return) writes the choice unless the display does not
# offer it, and writes neither QDX.cfg nor lanebrook.cfg unless both can be; Cancel (button or
# Escape) and the close box write nothing.
# Usage: display-config-window.sh CONFIG_TOOL CLOSE_TOOL CASE
# The click positions follow the fixed layout in tools/lanebrook-config/settings_form.h.
source "$(dirname "$0")/display-lib.sh"
close_tool=$2
case_name=$3
dir=$scratch
config=$(own_copy "$1" "$dir")  # QDX.cfg goes beside it
title="Lanebrook settings"

# Spots inside the controls: the two radios of the first row, the resolution list and its
# second entry (800 x 600) once open, and the two buttons.
fullscreen=(156 24)
windowed=(296 24)
resolution_list=(156 60)
second_entry=(200 102)
ok_button=(286 269)
cancel_button=(396 269)

open_window() {
  start / "$config"
  config_pid=$last_pid
  window=$(window_named "$title" 10)
  [ -n "$window" ] || fail "the configurator window did not appear"
  [ "$(window_size "$window" | cut -d+ -f1)" = "780x300" ] || fail "window $(window_size "$window")"
  # A click before the form's first frame hits no control.
  wait_for 'window_drawn "$window"' "the configurator to draw its form"
}

expect_exit() {
  wait_exit "$config_pid" 10
  [ "$exit_status" -eq "$1" ] || fail "configurator exit $exit_status, expected $1"
}

case "$case_name" in
  return-writes-defaults)
    # With no file the first choice is one the display offers, and Return takes it.
    open_window
    press "$window" Return
    expect_exit 0
    expect_bytes "$dir/QDX.cfg" "$(first_choice_bytes)"
    ;;
  clicks-choose-and-ok-writes)
    open_window
    click "$window" "${windowed[@]}"
    click "$window" "${resolution_list[@]}"
    click "$window" "${second_entry[@]}"
    click "$window" "${ok_button[@]}"
    expect_exit 0
    expect_bytes "$dir/QDX.cfg" "00 01 00 00 00 01 00 00 00 07 00 00 00"
    ;;
  shows-the-current-file)
    # A file of non-default choices: OK without a change must write it back unchanged.
    "$config" --windowed --resolution 1280x1024 --depth 16 --refresh default
    open_window
    click "$window" "${ok_button[@]}"
    expect_exit 0
    expect_bytes "$dir/QDX.cfg" "00 04 00 00 00 00 00 00 00 07 00 00 00"
    ;;
  escape-writes-nothing)
    open_window
    click "$window" "${windowed[@]}"
    press "$window" Escape
    expect_exit 1
    expect_bytes "$dir/QDX.cfg" none
    ;;
  cancel-keeps-the-file)
    "$config" --windowed --resolution 800x600
    open_window
    click "$window" "${fullscreen[@]}"  # a change, then thrown away
    click "$window" "${cancel_button[@]}"
    expect_exit 1
    expect_bytes "$dir/QDX.cfg" "00 01 00 00 00 01 00 00 00 03 00 00 00"
    ;;
  close-box-writes-nothing)
    open_window
    click "$window" "${windowed[@]}"
    "$close_tool" "$window" || fail "could not ask the window to close"
    expect_exit 1
    expect_bytes "$dir/QDX.cfg" none
    ;;
  escape-closes-an-open-list-only)
    open_window
    click "$window" "${resolution_list[@]}"
    press "$window" Escape
    kill -0 "$config_pid" 2>/dev/null || fail "Escape in an open list closed the configurator"
    press "$window" Return
    expect_exit 0
    expect_bytes "$dir/QDX.cfg" "$(first_choice_bytes)"
    ;;
  not-offered-is-refused)
    # Fullscreen 1600 x 1200 at 120 Hz, a mode few displays list (the tests' Xvfb does not):
    # OK and Return leave the window open and the file as it was; the form says why.
    "$config" --fullscreen --resolution 1600x1200 --depth 32 --refresh 120
    before=$(file_bytes "$dir/QDX.cfg")
    open_window
    press "$window" Return
    click "$window" "${ok_button[@]}"
    sleep 0.5
    kill -0 "$config_pid" 2>/dev/null || fail "OK on a mode the display lacks closed the window"
    expect_bytes "$dir/QDX.cfg" "$before"
    press "$window" Escape
    expect_exit 1
    expect_bytes "$dir/QDX.cfg" "$before"
    ;;
  save-fails-in-the-form)
    # A folder where QDX.cfg should be: the save fails (root ignores file modes, so no mode
    # would do). OK keeps the window open, the player can still cancel, nothing is written.
    mkdir "$dir/QDX.cfg"
    open_window
    press "$window" Return
    sleep 0.5
    kill -0 "$config_pid" 2>/dev/null || fail "a save that failed closed the window"
    [ -d "$dir/QDX.cfg" ] || fail "the folder in QDX.cfg's place was replaced"
    press "$window" Escape
    expect_exit 1
    rmdir "$dir/QDX.cfg"
    ;;
  foreign-game-file-writes-neither)
    # OK saves both files or neither: with a lanebrook.cfg that is someone else's, the window
    # stays open saying why, QDX.cfg is not written, and Cancel's status says nothing was.
    printf '[display]\nwidth = 800\n' > "$dir/lanebrook.cfg"
    open_window
    form=$(import -window "$window" -format '%#' info:)
    press "$window" Return
    wait_for '[ "$(import -window "$window" -format "%#" info: 2>/dev/null)" != "$form" ]' \
      "the form to say why it saved nothing" 10
    kill -0 "$config_pid" 2>/dev/null || fail "a refused save closed the window"
    expect_bytes "$dir/QDX.cfg" none
    press "$window" Escape
    expect_exit 1
    expect_bytes "$dir/QDX.cfg" none
    [ "$(cat "$dir/lanebrook.cfg")" = "$(printf '[display]\nwidth = 800')" ] ||
      fail "the foreign lanebrook.cfg was changed"
    ;;
  *) fail "unknown case $case_name" ;;
esac
# OK saves the game's own settings beside QDX.cfg too.
[ -z "$(ls -A "$dir" | grep -v -e '^QDX.cfg$' -e '^lanebrook.cfg$' -e '^lanebrook-config$' || true)" ] ||
  fail "stray files: $(ls -A "$dir")"
echo "display-config-window $case_name: ok"
