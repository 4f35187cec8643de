# The session: the script format, the replay plan, the recording's journal played through the
# real tick and replayed through the script input, and two games side by side.
add_executable(session_tests ${CMAKE_CURRENT_LIST_DIR}/script_test.cpp
               ${CMAKE_CURRENT_LIST_DIR}/replay_plan_test.cpp
               ${CMAKE_CURRENT_LIST_DIR}/journal_test.cpp
               ${CMAKE_CURRENT_LIST_DIR}/determinism_test.cpp
               ${PROJECT_SOURCE_DIR}/tests/support/allocation_counter.cpp)
target_link_libraries(session_tests PRIVATE lb_session lb_test_support GTest::gtest_main
                      Threads::Threads)
target_compile_definitions(session_tests PRIVATE
  LANEBROOK_TRACE_SCRIPTS="${PROJECT_SOURCE_DIR}/tests/tools/lanebrook-trace/scripts")
gtest_discover_tests(session_tests TEST_PREFIX session.)
