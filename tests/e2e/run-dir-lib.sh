# A run directory of the game's own for a test or a benchmark (sourced): copies of the game
# and the configurator, which find data/ and QDX.cfg beside themselves, the run directory's
# data/ linked in, and display settings for a 1024 x 768 window (windowed, 32 bits, the
# display's own refresh rate).

# make_run_dir WORK GAME RUN_DIR: GAME copied into WORK as lanebrook, RUN_DIR's configurator
# and data/ beside it (no data/ when RUN_DIR has none), QDX.cfg written; status 1 on a failure.
make_run_dir() {
  local work=$1 game=$2 run_dir=$3
  cp "$game" "$work/lanebrook" && cp "$run_dir/lanebrook-config" "$work/" || return 1
  if [ -d "$run_dir/data" ]; then ln -s "$run_dir/data" "$work/data" || return 1; fi
  (cd "$work" && ./lanebrook-config --windowed --resolution 1024x768 --depth 32 \
    --refresh default) >/dev/null
}
