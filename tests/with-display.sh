#!/usr/bin/env bash
# Runs a command on the current X display, or, when none is set, under a private Xvfb
# (1024 x 768, 24-bit, RandR on) that lives only as long as the command.
set -euo pipefail
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1024x768x24 +extension RANDR -nolisten tcp" "$@"
