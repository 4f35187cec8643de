# The display step of start-up: QDX.cfg read, the configurator run when it is missing, the
# window opened as the file says.
add_executable(display_setup_test display_setup_test.cpp)
target_link_libraries(display_setup_test PRIVATE lb_app lb_platform lb_test_support GTest::gtest_main)
gtest_discover_tests(display_setup_test TEST_PREFIX app.display.)

# What stderr says about a window that could not be opened.
add_executable(window_failure_test window_failure_test.cpp)
target_link_libraries(window_failure_test PRIVATE lb_app lb_platform GTest::gtest_main)
gtest_discover_tests(window_failure_test TEST_PREFIX app.display.)
