#!/usr/bin/env bash
# The soak run: SOAK_TICKS (default ten million) ticks of seeded random play through the game's
# tick, run twice with one seed (SOAK_SEED, default 1); both runs must pass and end alike.
set -euo pipefail
build=${1:-build}
ticks=${SOAK_TICKS:-10000000}
seed=${SOAK_SEED:-1}
soak="$build/tests/play/lanebrook-soak"
if [ ! -x "$soak" ]; then
  echo "soak: $soak is not built" >&2
  exit 1
fi

if ! first=$("$soak" --ticks "$ticks" --seed "$seed"); then
  echo "$first"
  echo "soak: the first run failed" >&2
  exit 1
fi
echo "$first"
if ! second=$("$soak" --ticks "$ticks" --seed "$seed"); then
  echo "$second"
  echo "soak: the second run failed" >&2
  exit 1
fi
hash_of() { grep '^final hash' <<<"$1"; }
if [ "$(hash_of "$first")" != "$(hash_of "$second")" ]; then
  echo "soak: the second run with seed $seed ended elsewhere: $(hash_of "$second")" >&2
  exit 1
fi
echo "soak: a second run with seed $seed ended in the same state"
