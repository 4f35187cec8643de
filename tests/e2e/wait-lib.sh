# Waiting for a program under test (sourced): a condition is looked at every tenth of a second
# until it holds or a deadline passes, so that a slow machine only waits longer, and a program
# that never gets there fails, naming what was awaited, rather than hanging or losing a race
# with a fixed sleep. wait_for calls the sourcing script's `fail`.

# within SECONDS CONDITION: whether CONDITION, a command line run by eval, holds within SECONDS
# (0: looks once). It runs in this function, so it names variables, not $1.
within() {
  local _within_deadline=$((SECONDS + $1))
  until eval "$2"; do
    [ "$SECONDS" -lt "$_within_deadline" ] || return 1
    sleep 0.1
  done
}

# wait_for CONDITION DESCRIPTION [SECONDS]: waits up to SECONDS (20 by default) for CONDITION,
# else fails with "waited N s for DESCRIPTION".
wait_for() {
  within "${3:-20}" "$1" || fail "waited ${3:-20} s for $2"
}

# window_drawn ID: whether the window shows a picture yet; one not drawn in is a single colour.
window_drawn() {
  local colours
  colours=$(import -window "$1" -format '%k' info: 2>/dev/null) && [ "${colours:-0}" -gt 1 ]
}
