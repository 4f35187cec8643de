# Running a program and waiting for it (the configurator's launch).
add_executable(process_test display_process_test.cpp)
target_link_libraries(process_test PRIVATE lb_platform lb_test_support GTest::gtest_main)
target_compile_definitions(process_test PRIVATE
  LANEBROOK_DISPLAY_TEST_DIR="$<TARGET_FILE_DIR:process_test>")
gtest_discover_tests(process_test TEST_PREFIX platform.process.)
