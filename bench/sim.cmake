# The physics step, per step: the rack standing with the ball among the pins, and pins scattered.
add_executable(bench_step ${CMAKE_CURRENT_LIST_DIR}/bench_step.cpp)
target_link_libraries(bench_step PRIVATE lb_sim benchmark::benchmark)
