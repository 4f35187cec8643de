# The full lane's oil pattern files: the reader's faults, the shipped patterns in data/patterns
# and the format's manual page; deliveries on the shipped house shot and its wear; and the
# reader under libFuzzer.
add_executable(oil_pattern_tests ${CMAKE_CURRENT_LIST_DIR}/oil_pattern_test.cpp
               ${CMAKE_CURRENT_LIST_DIR}/house_shot_test.cpp)
target_link_libraries(oil_pattern_tests PRIVATE lb_session lb_test_support GTest::gtest_main)
target_compile_definitions(oil_pattern_tests PRIVATE
  LANEBROOK_DATA_SOURCE="${PROJECT_SOURCE_DIR}/data"
  LANEBROOK_MAN_PAGES="${PROJECT_SOURCE_DIR}/docs/man")
gtest_discover_tests(oil_pattern_tests TEST_PREFIX session.)

lanebrook_fuzz_target(oil_pattern_fuzz ${CMAKE_CURRENT_LIST_DIR}/oil_pattern_fuzz.cpp lb_session)
