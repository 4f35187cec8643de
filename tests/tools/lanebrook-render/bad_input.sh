#!/usr/bin/env bash
# lanebrook-render refuses bad input before drawing anything: each case exits 2 with a message
# that names the script's line or the option at fault, and leaves no --out folder behind.
#   bad_input.sh TOOL SOURCE_ROOT
set -euo pipefail
tool=$1
root=$2
strike=$root/tests/tools/lanebrook-render/scripts/pocket_strike.txt
scratch=$(mktemp -d /tmp/lanebrook-render-bad-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
export -n DISPLAY WAYLAND_DISPLAY  # refused long before a GL context would be wanted

failures=0
# refused WHY SCRIPT MESSAGE_REGEX [OPTIONS...]: exit 2, the message, no --out folder.
refused() {
  local why=$1 script=$2 message=$3 status=0
  shift 3
  rm -rf "$scratch/out"
  # A refusal comes before any drawing: a tool that starts drawing instead is stopped (exit
  # 124) rather than left to draw for hours.
  timeout 60 "$tool" "$script" --out "$scratch/out" "$@" >/dev/null 2>"$scratch/err" || status=$?
  if [ "$status" -ne 2 ]; then
    echo "FAIL ($why): exit $status, not 2" >&2
  elif ! grep -qE -- "$message" "$scratch/err"; then
    echo "FAIL ($why): no /$message/ in: $(head -c 300 "$scratch/err")" >&2
  elif [ -e "$scratch/out" ]; then
    echo "FAIL ($why): the --out folder was made" >&2
  else
    return 0
  fi
  failures=$((failures + 1))
}

# why | script text (printf %b) | message
scripts=(
  'ticks out of order|0 cursor 248 240\n9 lclick\n4 rclick\n|line 3: tick 4 comes after tick 9'
  'a script cut inside a word|0 cursor 248 240\n0 lcl|line 2: unknown event'
  'a recording cut inside its seed line|seed 12|line 1: cut short'
  'binary with no NUL|\xff\xfe\x01garbage\n|line 1: bad tick'
  'binary with a NUL|# header\n0 lclick\x00\x01\n|line 2: a NUL byte'
  'a cursor with one coordinate|0 cursor 248\n|line 1: cursor takes X and Y'
  'a key code out of range|0 keydown 256\n|line 1: bad key code'
  'a recording past 24 hours|seed 1\nend 86400001 0000000000000000\n|line 2: end 86400001 is past the longest game'
  'a recording past 2^63 ticks|seed 1\nend 9223372036854775808 0000000000000000\n|line 2: end'
  'an event past 24 hours|86400000 lclick\n|line 1: tick 86400000 is past the longest game'
  'a recording of a whole day, over the frame limit|seed 1\nend 86400000 0000000000000000\n|8640001 frames is more than --max-frames 10000'
)
for entry in "${scripts[@]}"; do
  IFS='|' read -r why text message <<< "$entry"
  if [ "$text" = '<empty>' ]; then : > "$scratch/script.txt"; else printf '%b' "$text" > "$scratch/script.txt"; fi
  refused "$why" "$scratch/script.txt" "$message"
done
refused 'a PNG given as the script' "$root/tests/tools/lanebrook-render/reference/frame_000300.png" \
  'line [0-9]+: (a NUL byte|bad tick)'
refused 'a missing script' "$scratch/no-such-script.txt" 'cannot read .*no-such-script'

# why | options | message
options=(
  'a size with no height|--size 1024|--size takes WxH'
  'a size of zero|--size 0x0|--size takes WxH'
  'a size too wide|--size 5000x100|--size takes WxH'
  'a negative side|--size 100x-5|--size takes WxH'
  'every 0 ticks|--every 0|--every takes a whole number from 1'
  'every a word|--every=fast|--every takes a whole number'
  'to before from|--from 10 --to 5|--to 5 comes before --from 10'
  'to at 24 hours, over the frame limit|--to 86400000|8640001 frames is more than --max-frames 10000'
  'the estimate stated with the refusal|--to 86400000|^lanebrook-render: 8640001 frames, about [0-9.]+ TB, into '
  'to past 24 hours|--to 86400001|--to takes a whole number from 0 to 86400000'
  'to past 2^64|--to 18446744073709551616|--to takes a whole number from 0 to 86400000'
  'from at 24 hours|--from 86400000|--from 86400000 comes after the last tick drawn'
  'from past 24 hours|--from=86400001|--from takes a whole number from 0 to 86400000'
  'every past 24 hours|--every 86400001|--every takes a whole number from 1 to 86400000'
  'one frame over the limit|--every 1 --to 10000|10001 frames is more than --max-frames 10000'
  'one frame over a lowered limit|--every 1 --to 100 --max-frames 100|101 frames is more than --max-frames 100'
  'a frame limit of 0|--max-frames 0|--max-frames takes a whole number from 1 to 86400001'
  'a frame limit past every tick|--max-frames 86400002|--max-frames takes a whole number from 1'
  'from past the default end|--from 5000|--from 5000 comes after the last tick drawn'
  'a negative tick|--from -1|unknown option|--from takes'
  'an unknown option|--fast|unknown option'
  'a seed too large|--seed 4294967296|--seed takes'
  'no such data folder|--data /nonexistent/data|--data: .* is not a folder'
  'a data folder that is a file|--data /etc/passwd|--data: .* is not a folder'
  'a value missing|--every|--every needs a value'
)
for entry in "${options[@]}"; do
  IFS='|' read -r why args message <<< "$entry"
  read -r -a argv <<< "$args"
  refused "$why" "$strike" "$message" "${argv[@]}"
done
rm -rf "$scratch/out"
status=0
"$tool" --out "$scratch/out" 2>"$scratch/err" || status=$?
[ "$status" -eq 2 ] && grep -q 'a SCRIPT to replay is needed' "$scratch/err" ||
  { echo "FAIL (no script): exit $status: $(cat "$scratch/err")" >&2; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "bad input: ${#scripts[@]} scripts, ${#options[@]} options"
