# The game's recording against lanebrook-trace's replay, in a binary of its own: it replaces the
# global operator new to count the tick's allocations.
add_executable(test_recording ${CMAKE_CURRENT_LIST_DIR}/test_recording.cpp
               ${PROJECT_SOURCE_DIR}/tests/support/allocation_counter.cpp)
target_link_libraries(test_recording PRIVATE lb_trace lb_test_support GTest::gtest_main
                      Threads::Threads)
gtest_discover_tests(test_recording TEST_PREFIX trace.)
