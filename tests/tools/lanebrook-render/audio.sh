#!/usr/bin/env bash
# lanebrook-render --audio as a program, with no display and no data folder: the same WAV on
# every run (48 kHz 16-bit stereo, as long as the ticks replayed), beside pictures or alone, and
# a file in a missing folder refused with nothing left behind.
#   audio.sh TOOL SOURCE_ROOT
set -euo pipefail
tool=$1
root=$2
recording=$root/docs/pocket-strike.rec
scratch=$(mktemp -d /tmp/lanebrook-render-audio-XXXXXX)
trap 'rm -rf "$scratch"' EXIT
export -n DISPLAY WAYLAND_DISPLAY

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

"$tool" "$recording" --audio "$scratch/a.wav" --data "$scratch/none" 2>"$scratch/err" ||
  fail "--audio alone: $(cat "$scratch/err")"
"$tool" "$recording" --audio "$scratch/b.wav" 2>"$scratch/err" || fail "again: $(cat "$scratch/err")"
cmp -s "$scratch/a.wav" "$scratch/b.wav" || fail "two runs wrote different sound"
# RIFF, WAVE, PCM, 2 channels, 48000 frames a second, 16 bits.
[ "$(head -c 4 "$scratch/a.wav")" = RIFF ] || fail "not a RIFF file"
[ "$(od -An -tu2 -j22 -N2 "$scratch/a.wav" | tr -d ' ')" = 2 ] || fail "not stereo"
[ "$(od -An -tu4 -j24 -N4 "$scratch/a.wav" | tr -d ' ')" = 48000 ] || fail "not 48 kHz"
[ "$(od -An -tu2 -j34 -N2 "$scratch/a.wav" | tr -d ' ')" = 16 ] || fail "not 16-bit"
# --to 999: ticks 0 to 999, 48 frames of 4 bytes each, after the 44 bytes of the header.
"$tool" "$recording" --audio "$scratch/short.wav" --to 999 2>/dev/null || fail "--to 999"
[ "$(stat -c %s "$scratch/short.wav")" = $((44 + 1000 * 48 * 4)) ] || fail "--to 999: wrong length"

status=0
"$tool" "$recording" --audio "$scratch/missing/c.wav" 2>"$scratch/err" || status=$?
[ "$status" = 1 ] || fail "a missing folder exits with $status"
grep -q 'missing' "$scratch/err" || fail "a missing folder is not named: $(cat "$scratch/err")"
[ ! -e "$scratch/missing" ] || fail "the missing folder was made"

[ "$failures" -eq 0 ] && echo "audio: the same WAV every run"
