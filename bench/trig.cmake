# exactSin, exactCos and exactAcos beside the C library's, per call, on the simulation's own
# arguments (tests/math/simulation_trig_args.bin).
add_executable(bench_trig bench_trig.cpp)
target_link_libraries(bench_trig PRIVATE lb_math benchmark::benchmark)
target_compile_definitions(bench_trig PRIVATE
  LANEBROOK_TRIG_ARGS="${PROJECT_SOURCE_DIR}/tests/math/simulation_trig_args.bin")
