# The controls, the tick and the replay tool's tick.
add_executable(bench_play bench_play.cpp)
target_link_libraries(bench_play PRIVATE lb_trace lb_render benchmark::benchmark)
