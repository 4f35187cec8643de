#!/usr/bin/env bash
# Runs a command on the current X display, or, when none is set, under a private Xvfb
# (1024 x 768, 24-bit, RandR on) that lives only as long as the command. A command killed by
# a signal says nothing of its own (a test that dies of SIGPIPE when its X server goes away
# leaves no line in the log), so its end is named here.
set -euo pipefail
status=0
if [ -n "${DISPLAY:-}" ]; then
  "$@" || status=$?
else
  xvfb-run -a -s "-screen 0 1024x768x24 +extension RANDR -nolisten tcp" "$@" || status=$?
fi
if [ "$status" -gt 128 ]; then
  echo "with-display.sh: $1 was ended by signal $((status - 128)) ($(kill -l $((status - 128)) 2>/dev/null || echo unknown))" >&2
fi
exit "$status"
