#!/usr/bin/env bash
# lanebrook-config with options writes the exact 13 bytes of QDX.cfg, with no window and no
# display, and a bad option writes nothing. Usage: display-config-options.sh CONFIG_TOOL
source "$(dirname "$0")/display-lib.sh"
dir=$scratch
config=$(own_copy "$1" "$dir")  # it writes QDX.cfg beside itself, wherever it is started
unset DISPLAY

cd /
"$config" --fullscreen --resolution 1024x768 --depth 32 --refresh 75 ||
  fail "fullscreen options: exit $?"
expect_bytes "$dir/QDX.cfg" "01 02 00 00 00 01 00 00 00 03 00 00 00"

"$config" --windowed --resolution 640x480 --depth 16 --refresh default ||
  fail "windowed options: exit $?"
expect_bytes "$dir/QDX.cfg" "00 00 00 00 00 00 00 00 00 07 00 00 00"

"$config" --resolution 1600x1200 --refresh 120 || fail "partial options: exit $?"
expect_bytes "$dir/QDX.cfg" "00 05 00 00 00 00 00 00 00 06 00 00 00"

status=0
"$config" --resolution 1600x1201 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "a bad resolution exits with $status, not 2"
expect_bytes "$dir/QDX.cfg" "00 05 00 00 00 00 00 00 00 06 00 00 00"

"$config" --help | grep -q -- '--refresh' || fail "--help does not explain --refresh"

# With no options and no display, one line that says so and what to do instead.
status=0
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$config" 2> "$dir/err" || status=$?
[ "$status" -ne 0 ] || fail "no display: exit 0"
[ "$(cat "$dir/err")" = "lanebrook-config: no display to show the settings on: set DISPLAY to an X display (for example DISPLAY=:0), or give the choice as options (see --help)" ] ||
  fail "no display: $(cat "$dir/err")"
rm "$dir/err"
[ "$(ls -A "$dir" | grep -v '^lanebrook-config$')" = "QDX.cfg" ] ||
  fail "stray files: $(ls -A "$dir")"
echo "display-config-options: ok"
