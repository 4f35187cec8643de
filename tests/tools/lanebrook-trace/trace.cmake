# lanebrook-trace: its options and JSON lines in-process, and the program itself on the
# stored scripts.
add_executable(test_trace trace_options_test.cpp trace_tool_test.cpp)
target_link_libraries(test_trace PRIVATE lb_trace lb_test_support GTest::gtest_main)
target_compile_definitions(test_trace PRIVATE
  LANEBROOK_TRACE_TOOL="$<TARGET_FILE:lanebrook-trace>"
  LANEBROOK_TRACE_SCRIPTS="${CMAKE_CURRENT_SOURCE_DIR}/scripts")
add_dependencies(test_trace lanebrook-trace)
gtest_discover_tests(test_trace TEST_PREFIX trace.)
