#!/usr/bin/env bash
# The live sound's cost to the tick, and its latency: docs/pocket-strike.rec replayed in the
# game's window on a private Xvfb, without and with --sound, ROUNDS times each in turn. Each
# run prints the game's stats line (ticks per second, tick lateness, CPU); with sound, the
# sound's line too (a contact's tick to the buffer that starts its sound, and the device's
# buffer). Goals: the same tick pace with sound as without; contact to sound under 30 ms.
# The sound goes to SDL_AUDIODRIVER, by default SDL's disk driver (a file written at about the
# card's pace by SDL's audio thread) so that it runs on a machine with no sound card.
#   bench/sound_pace.sh BUILD [ROUNDS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
rounds=${2:-2}
root=$(cd "$(dirname "$0")/.." && pwd)
recording=$root/docs/pocket-strike.rec
work=$(mktemp -d /tmp/lanebrook-sound-XXXXXX)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Copies of the programs: data/ and QDX.cfg are found beside them.
source "$root/tests/e2e/run-dir-lib.sh"
make_run_dir "$work" "$build/run/lanebrook" "$build/run"
source "$root/bench/private-xvfb-lib.sh"
start_private_xvfb
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-disk} SDL_DISKAUDIOFILE=$work/sound.raw
seconds=$(( $(awk '$1 == "end" { print $2 }' "$recording") / 1000 + 1 ))

# run_replay LABEL ARGS...: the replay for its length and a second, ended as a desktop would.
run_replay() {
  local label=$1 pid
  shift
  (cd "$work" && LANEBROOK_STATS=1 exec "$work/lanebrook" --replay "$recording" "$@") \
    2>"$work/stderr" &
  pid=$!
  timeout 20 xdotool search --sync --name '^Lanebrook$' >/dev/null
  sleep "$seconds"
  kill -TERM "$pid"
  wait "$pid" || true
  echo "$label: $(grep '^lanebrook stats' "$work/stderr")"
  grep '^lanebrook sound\|no sound' "$work/stderr" | sed "s/^/$label: /" || true
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg); audio driver $SDL_AUDIODRIVER"
for round in $(seq "$rounds"); do
  run_replay "off $round"
  run_replay "on  $round" --sound
done
