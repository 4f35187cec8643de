# The periodic 1 ms timer at normal and real-time priority: ticks per second and lateness over 10 s each.
add_executable(bench_timer bench_timer.cpp)
target_link_libraries(bench_timer PRIVATE lb_platform benchmark::benchmark)
