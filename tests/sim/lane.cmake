# The full lane: the ball's step against closed forms and symmetries, the oil and its wear,
# the track's line, a delivery's ranges; and a delivery that allocates nothing, in a binary
# that counts.
add_executable(lb_lane_tests
  ${CMAKE_CURRENT_LIST_DIR}/lane_ball_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/oil_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lane_track_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/delivery_test.cpp)
target_link_libraries(lb_lane_tests PRIVATE lb_sim GTest::gtest_main)
gtest_discover_tests(lb_lane_tests TEST_PREFIX "sim.lane.")

add_executable(lb_lane_allocation_tests ${CMAKE_CURRENT_LIST_DIR}/lane_allocation_test.cpp
               ${PROJECT_SOURCE_DIR}/tests/support/allocation_counter.cpp)
target_link_libraries(lb_lane_allocation_tests PRIVATE lb_sim lb_test_support GTest::gtest_main)
gtest_discover_tests(lb_lane_allocation_tests TEST_PREFIX "sim.lane.")
