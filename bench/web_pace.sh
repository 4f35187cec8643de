#!/usr/bin/env bash
# Frames a second in the browser beside the desktop's: docs/pocket-strike.rec replayed
# ROUNDS times in turn by the game's window on a private Xvfb (llvmpipe, 1024 x 768) and by
# the page in headless Chromium (SwiftShader, its canvas 753 x 565 in an 800 x 800 window; the
# figures that make web-test's browser test prints). Each replay runs the recording's length:
# about 2.4 s of rest before the throw, then the throw; both draw only when the picture
# changes, so animation frames and pictures drawn are given apart for the page. The page's
# figures come with the sound off and then on (volume 60): what Web Audio's fill costs it.
#   bench/web_pace.sh BUILD BUILD_WEB [ROUNDS]      (after make web)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
build_web=$(cd "${2:-build-web}" && pwd)
rounds=${3:-2}
recording=$root/docs/pocket-strike.rec
work=$(mktemp -d /tmp/lanebrook-web-pace-XXXXXX)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

source "$root/tests/e2e/run-dir-lib.sh"
make_run_dir "$work" "$build/run/lanebrook" "$build/run"
source "$root/bench/private-xvfb-lib.sh"
start_private_xvfb
seconds=$(( $(awk '$1 == "end" { print $2 }' "$recording") / 1000 + 1 ))

desktop_replay() {
  local pid
  (cd "$work" && LANEBROOK_STATS=1 exec ./lanebrook --replay "$recording") \
    2>"$work/stderr" &
  pid=$!
  timeout 20 xdotool search --sync --name '^Lanebrook$' >/dev/null
  sleep "$seconds"
  kill -TERM "$pid"
  wait "$pid" || true
  grep -o 'run [0-9.]* s\|frames [0-9]*, [0-9.]* fps' "$work/stderr" | paste -sd' '
}

browser_replay() {
  /usr/bin/python3 "$root/tests/web/browser_test.py" "$build_web" \
    "$build/tools/lanebrook-trace/lanebrook-trace" "$build/run/lanebrook-render" "$work/web" |
    sed -n 's/^page figures during the replay\( with the sound on at volume 60\)\{0,1\}: //p' |
    paste -sd' '
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "browser: the replay with the sound off, then with it on at volume 60"
for round in $(seq "$rounds"); do
  echo "desktop $round: $(desktop_replay)"
  echo "browser $round: $(browser_replay)"
done
