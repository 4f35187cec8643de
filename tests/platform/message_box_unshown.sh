#!/usr/bin/env bash
# A message box that cannot be shown leaves its text and SDL's reason on stderr, once each,
# each line begun with the program's name, and the caller goes on at once.
#   message_box_unshown.sh SHOW_MESSAGE_BOX
set -euo pipefail
probe=$1
scratch=$(mktemp -d /tmp/lanebrook-box-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"  # a PATH with no zenity, SDL's fallback when the X11 box fails

# case | how it is run
cases=(
  "no display at all|env -u DISPLAY -u WAYLAND_DISPLAY $probe"
  "a display that nobody serves|env -u WAYLAND_DISPLAY DISPLAY=:4711 $probe"
  "an X server with no core font for the box, and no zenity|xvfb-run -a -s \"-fp built-ins -nolisten tcp\" env -u WAYLAND_DISPLAY PATH=$scratch/bin $probe"
)

failures=0
for entry in "${cases[@]}"; do
  why=${entry%%|*}
  command=${entry#*|}
  status=0
  eval "timeout 30 $command 'The text of the box.'" >"$scratch/out" 2>"$scratch/err" || status=$?
  problem=""
  if [ "$status" -ne 0 ]; then
    problem="exit status $status"
  elif [ "$(cat "$scratch/out")" != returned ]; then
    problem="the caller did not go on"
  elif [ "$(grep -c '^show_message_box: Error: The text of the box\.$' "$scratch/err")" -ne 1 ]; then
    problem="the text is not on stderr exactly once"
  elif [ "$(grep -c '^show_message_box: Error: (no message box could be shown: .\+)$' "$scratch/err")" -ne 1 ]; then
    problem="the reason is not on stderr exactly once"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL ($why): $problem; stderr was:" >&2
    sed 's/^/  /' "$scratch/err" >&2
    failures=$((failures + 1))
  else
    echo "ok: $why"
  fi
done
[ "$failures" -eq 0 ]
