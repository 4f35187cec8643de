# The session: the script format, the replay plan, and the recording's journal played through
# the real tick and replayed through the script input.
add_executable(session_tests ${CMAKE_CURRENT_LIST_DIR}/script_test.cpp
               ${CMAKE_CURRENT_LIST_DIR}/replay_plan_test.cpp
               ${CMAKE_CURRENT_LIST_DIR}/journal_test.cpp
               ${PROJECT_SOURCE_DIR}/tests/support/allocation_counter.cpp)
target_link_libraries(session_tests PRIVATE lb_session lb_test_support GTest::gtest_main
                      Threads::Threads)
gtest_discover_tests(session_tests TEST_PREFIX session.)
