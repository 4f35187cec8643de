#!/usr/bin/env bash
# Where the game's files are found, end to end: started from / by its absolute path it finds
# data/ and QDX.cfg beside itself; installed into a prefix it reads the prefix's data, keeps
# QDX.cfg in the user's configuration folder and writes nothing anywhere else; the installed
# desktop entry is valid and names the installed program and icon. From / the game runs on the
# null backend in virtual time (its close box from its event list, the titles its window is
# given in a file): what it finds does not need X; the installed first start does, for the
# configurator's window.
# Usage: files-run.sh BUILD_DIR CLOSE_TOOL CASE    (CASE: from-root | installed | desktop-entry)
source "$(dirname "$0")/display-lib.sh"
build=$1
close_tool=$2
case_name=$3
game_title="Lanebrook"
config_title="Lanebrook settings"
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
  wait_for 'window_drawn "$window"' "the game to draw its window"
  "$close_tool" "$window" || fail "could not ask the game window to close"
  wait_exit "$game_pid" 10
  [ "$exit_status" -eq 0 ] || fail "exit status $exit_status after closing the window"
}

# Every entry under a folder with its size and time of change: what a run wrote shows.
listing() {
  (cd "$1" && find . -printf '%p %y %s %T@\n' | sort)
}

install_into() {
  cmake --install "$build" --prefix "$1" >/dev/null || fail "cmake --install failed"
}

case "$case_name" in
  from-root)
    # Copies of the programs in a folder of their own, data/ beside them. Had the game missed
    # the models or QDX.cfg, it would say so on stderr (and run the configurator).
    dir=$scratch/game
    mkdir -p "$dir"
    game=$(own_copy "$build/run/lanebrook-null" "$dir")
    config=$(own_copy "$build/run/lanebrook-config" "$dir")
    ln -s "$build/run/data" "$dir/data"
    root_before=$(ls -A /)
    (cd / && "$config" --windowed --resolution 1024x768 --depth 32 --refresh default) ||
      fail "could not write QDX.cfg"
    expect_bytes "$dir/QDX.cfg" "00 02 00 00 00 01 00 00 00 07 00 00 00"
    echo "300 close" > "$scratch/events"
    exit_status=0
    (cd / && exec env -u DISPLAY -u WAYLAND_DISPLAY LANEBROOK_NULL_CLOCK=virtual \
      LANEBROOK_NULL_EVENTS="$scratch/events" LANEBROOK_NULL_TITLES="$scratch/titles" \
      "$game") 2>"$errors" || exit_status=$?
    [ "$exit_status" -eq 0 ] || fail "exit status $exit_status after the close box; stderr: $(cat "$errors")"
    [ "$(cat "$scratch/titles" 2>/dev/null)" = "$game_title" ] ||
      fail "no game window; stderr: $(cat "$errors")"
    [ ! -s "$errors" ] || fail "the game did not find its files: $(cat "$errors")"
    [ "$(ls -A /)" = "$root_before" ] || fail "something was written in /"
    ;;
  installed)
    # A fresh prefix and an empty home: the first start runs the configurator, Return takes
    # its first choice, and the game opens with it.
    prefix=$scratch/prefix
    home=$scratch/home
    mkdir -p "$home"
    install_into "$prefix"
    prefix_before=$(listing "$prefix")
    root_before=$(ls -A /)
    start_from_root "$prefix/bin/lanebrook" -u XDG_CONFIG_HOME HOME="$home"
    config_window=$(window_named "$config_title" 20)
    [ -n "$config_window" ] || fail "the configurator did not open; stderr: $(cat "$errors")"
    wait_for 'window_drawn "$config_window"' "the configurator to draw its form"
    press "$config_window" Return
    expect_window_then_close
    expect_bytes "$home/.config/lanebrook/QDX.cfg" "$(first_choice_bytes)"
    [ "$(stat -c %a "$home/.config/lanebrook")" = 700 ] || fail "the settings folder is shared"
    in_home=$(cd "$home" && find . | sort | tr '\n' ' ')
    [ "$in_home" = ". ./.config ./.config/lanebrook ./.config/lanebrook/QDX.cfg ./.config/lanebrook/lanebrook.cfg " ] ||
      fail "home holds more than QDX.cfg and lanebrook.cfg: $in_home"
    [ "$(listing "$prefix")" = "$prefix_before" ] || fail "the game wrote into its prefix"
    [ "$(ls -A /)" = "$root_before" ] || fail "something was written in /"
    ;;
  desktop-entry)
    prefix=$scratch/prefix
    install_into "$prefix"
    entry=$prefix/share/applications/lanebrook.desktop
    desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
    grep -qx 'Exec=lanebrook' "$entry" || fail "the entry does not run lanebrook"
    grep -qx 'Icon=lanebrook' "$entry" || fail "the entry does not name the icon lanebrook"
    [ -x "$prefix/bin/lanebrook" ] && [ -x "$prefix/bin/lanebrook-config" ] ||
      fail "the programs are not in $prefix/bin"
    [ -f "$prefix/share/lanebrook/data/Pin.ms3d" ] || fail "no data in $prefix/share/lanebrook/data"
    icon=$prefix/share/icons/hicolor/scalable/apps/lanebrook.svg
    grep -q '<svg ' "$icon" || fail "$icon is no SVG picture"
    # Drawn from the models: the pin and the ball, each filled with its gradients (the icon's
    # own tests look at the picture).
    [ "$(grep -c 'fill="url(#' "$icon")" -ge 2 ] || fail "$icon draws no shaded solids"
    ;;
  *) fail "unknown case $case_name" ;;
esac
echo "files-run $case_name: ok"
