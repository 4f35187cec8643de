# The physics step, per step: the rack standing with the ball among the pins, and pins scattered;
# and the full lane's step, the ball sliding on the oil and whole deliveries, in the same run.
add_executable(bench_step ${CMAKE_CURRENT_LIST_DIR}/bench_step.cpp
               ${CMAKE_CURRENT_LIST_DIR}/bench_lane_ball.cpp)
target_link_libraries(bench_step PRIVATE lb_sim benchmark::benchmark)
