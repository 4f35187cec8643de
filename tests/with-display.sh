#!/usr/bin/env bash
# Runs a command on the current X display, or, when none is set, under a private Xvfb
# (1024 x 768, 24-bit, RandR on) that lives only as long as the command. The server does not
# reset when its last client leaves (-noreset): a test that closes its window system and opens
# it again, while xdotool and xwininfo come and go, could otherwise connect during a reset and
# have its connection dropped (it then died of SIGPIPE at its next request, once in a few
# hundred runs on a busy machine). A command killed by a signal says nothing of its own, so
# its end is named here.
set -euo pipefail
status=0
if [ -n "${DISPLAY:-}" ]; then
  "$@" || status=$?
else
  xvfb-run -a -s "-screen 0 1024x768x24 +extension RANDR -nolisten tcp -noreset" "$@" || status=$?
fi
if [ "$status" -gt 128 ]; then
  echo "with-display.sh: $1 was ended by signal $((status - 128)) ($(kill -l $((status - 128)) 2>/dev/null || echo unknown))" >&2
fi
exit "$status"
