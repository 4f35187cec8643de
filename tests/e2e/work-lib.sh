# A test's own work directory (sourced): $work, made now and removed when the test ends, the
# game a case started in the background ($game_pid) killed first if it still runs. The sourcing
# script defines `fail`.
source "$(dirname "${BASH_SOURCE[0]}")/run-dir-lib.sh"

work=$(mktemp -d)
game_pid=
cleanup_work() {
  if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then kill -KILL "$game_pid"; fi
  rm -rf "$work"
}
trap cleanup_work EXIT

# work_run_dir GAME RUN_DIR: $work made a run directory (run-dir-lib.sh), GAME in it as
# $work/lanebrook; else the test fails.
work_run_dir() {
  make_run_dir "$work" "$1" "$2" || fail "could not make the run directory $work"
}
