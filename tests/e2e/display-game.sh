#!/usr/bin/env bash
# The game's display step on a real X display, from a run directory of its own: the window
# follows QDX.cfg, the configurator runs when the file is missing, and each failure shows
# its message box. Usage: display-game.sh GAME CONFIG_TOOL DATA_DIR CLOSE_TOOL CASE
source "$(dirname "$0")/display-lib.sh"
game=$1
config=$2
data=$3
close_tool=$4
case_name=$5
run=$(realpath "$scratch")/run  # as the game finds its own directory
game_title="Lanebrook"
config_title="Lanebrook settings"

# The game takes the configurator from its own directory: a copy, not a link to the build's.
mkdir -p "$run"
cp "$game" "$run/lanebrook"
[ -d "$data" ] && ln -s "$data" "$run/data"

# QDX.cfg lies beside the game: a copy of the configurator there writes it, then goes, so
# that the game does not find one unless a case puts it there.
write_settings() {
  own_copy "$config" "$run" >/dev/null
  "$run/lanebrook-config" "$@" || fail "could not write QDX.cfg"
  rm "$run/lanebrook-config"
}

# The game's messages also go to standard error, with their exact text.
game_errors=$scratch/game-errors
start_game() {
  start "$run" sh -c 'exec ./lanebrook 2>"$1"' game "$game_errors"
  game_pid=$last_pid
}

expect_message() {
  grep -qF "$1: $2" "$game_errors" || fail "no message \"$1: $2\" (got: $(cat "$game_errors"))"
}

expect_game_window() {
  local geometry=$1
  window=$(window_named "$game_title" 20)
  [ -n "$window" ] || fail "no game window"
  # The window can be shown before it is moved into place.
  within 20 '[[ $(window_size "$window") == $geometry ]]' ||
    fail "game window $(window_size "$window"), expected $1"
}

close_game() {
  "$close_tool" "$window" || fail "could not ask the game window to close"
  wait_exit "$game_pid" 10
  [ "$exit_status" -eq 0 ] || fail "game exit status $exit_status after closing its window"
}

# The line that follows the window when the display lacks the fullscreen mode asked for. On a
# display that has it no line comes, and a case waits 10 s before it takes that for an answer.
no_fullscreen_line() {
  local line=$1
  within 10 'grep -qF "$line" "$game_errors"'
}

# The defaults are fullscreen 1024 x 768 at 75 Hz: that mode where the display offers it,
# else a window that fits the screen, and stderr says so (Xvfb, for one, lists its mode with
# no refresh rate). A first run ends in a game either way.
expect_default_window() {
  window=$(window_named "$game_title" 20)
  [ -n "$window" ] || fail "no game window: $(cat "$game_errors")"
  [ -n "$(box_titled "SHUTDOWN ERROR" 0)" ] && fail "the window error appeared"
  if no_fullscreen_line "the display does not give fullscreen 1024 x 768 at 75 Hz, so the game opened in a 1024 x 768 window"; then
    expect_game_window "1024x768+*"
  else
    expect_game_window "1024x768+0+0"
  fi
  close_game
}

case "$case_name" in
  windowed-800x600)
    write_settings --windowed --resolution 800x600 --depth 32 --refresh default
    start_game
    expect_game_window "800x600+112+84"  # centred on the 1024 x 768 screen
    close_game
    ;;
  fullscreen-1024x768)
    write_settings --fullscreen --resolution 1024x768 --depth 32 --refresh default
    before=$(screen_size)
    start_game
    expect_game_window "1024x768+0+0"
    close_game
    [ "$(screen_size)" = "$before" ] || fail "screen $(screen_size) after exit, was $before"
    ;;
  no-configurator)
    start_game
    box=$(box_titled "WAIT FOR CONFIG ERROR" 20)
    [ -n "$box" ] || fail "the box \"WAIT FOR CONFIG ERROR\" never appeared"
    expect_message "WAIT FOR CONFIG ERROR" "Error executing config program"
    dismiss_box "$box" "WAIT FOR CONFIG ERROR"
    expect_default_window
    ;;
  configurator-cancel)
    # A configurator that ends without writing (the user cancelled): defaults, no message.
    printf '#!/bin/sh\ntouch configurator-ran\nexit 1\n' > "$run/lanebrook-config"
    chmod +x "$run/lanebrook-config"
    start_game
    expect_default_window
    [ -f "$run/configurator-ran" ] || fail "the configurator was not run"
    [ ! -e "$run/QDX.cfg" ] || fail "QDX.cfg appeared"
    grep -q "WAIT FOR CONFIG ERROR" "$game_errors" && fail "a configurator message appeared"
    ;;
  configurator-window)
    cp "$config" "$run/lanebrook-config"
    start_game
    config_window=$(window_named "$config_title" 20)
    [ -n "$config_window" ] || fail "the configurator window did not appear"
    wait_for 'window_drawn "$config_window"' "the configurator to draw its form"
    click "$config_window" 296 24  # Windowed
    press "$config_window" Return
    expect_game_window "1024x768+*"
    expect_bytes "$run/QDX.cfg" "00 02 00 00 00 01 00 00 00 07 00 00 00"
    close_game
    ;;
  first-run-return)
    # No QDX.cfg and Return pressed at once in the configurator: its first choice is a mode
    # the display offers, and the game opens its window with it.
    cp "$config" "$run/lanebrook-config"
    start_game
    config_window=$(window_named "$config_title" 20)
    [ -n "$config_window" ] || fail "the configurator window did not appear"
    wait_for 'window_drawn "$config_window"' "the configurator to draw its form"
    press "$config_window" Return
    expected=$(first_choice_bytes)
    case "$expected" in
      01*) expect_game_window "1024x768+0+0" ;;
      *) expect_game_window "1024x768+*" ;;
    esac
    expect_bytes "$run/QDX.cfg" "$expected"
    close_game
    ;;
  broken-picture)
    # A texture picture that cannot be decoded: read with the models, before the window; its
    # box comes once the window is up, with the decoder's text, and the game goes on without
    # that texture.
    rm "$run/data"
    mkdir "$run/data"
    cp "$data"/* "$run/data/"
    head -c 100 "$data/Lane.bmp" > "$run/data/Lane.bmp"
    write_settings --windowed --resolution 800x600 --depth 32 --refresh default
    start_game
    box=$(box_titled "Error" 20)
    [ -n "$box" ] || fail "the box \"Error\" never appeared: $(cat "$game_errors")"
    [ -n "$(window_named "$game_title" 0)" ] || fail "the box came before the game's window"
    expect_message "Error" "Unknown DIB file format."
    dismiss_box "$box" "Error"
    expect_game_window "800x600+112+84"
    [ "$(grep -c '^lanebrook: Error: ' "$game_errors")" -eq 1 ] || fail "not one message: $(cat "$game_errors")"
    close_game
    ;;
  fullscreen-not-offered)
    # A fullscreen mode the display lacks (the tests' Xvfb lists no refresh rates) opens a
    # window of its size instead, and standard error says so and names the configurator.
    write_settings --fullscreen --resolution 1024x768 --depth 32 --refresh 75
    start_game
    window=$(window_named "$game_title" 20)
    [ -n "$window" ] || fail "no game window: $(cat "$game_errors")"
    if ! no_fullscreen_line "does not give fullscreen"; then
      echo "display-game $case_name: skipped, this display offers 1024 x 768 at 75 Hz"
      kill "$game_pid"
      exit 77
    fi
    expect_game_window "1024x768+*"
    close_game
    grep -qF "lanebrook: the display does not give fullscreen 1024 x 768 at 75 Hz, so the game opened in a 1024 x 768 window; lanebrook-config chooses another mode" "$game_errors" ||
      fail "stderr: $(cat "$game_errors")"
    grep -q "SHUTDOWN ERROR" "$game_errors" && fail "the window error appeared"
    ;;
  *) fail "unknown case $case_name" ;;
esac
echo "display-game $case_name: ok"
