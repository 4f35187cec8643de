# The display step of start-up: QDX.cfg read, the configurator run when it is missing, the
# window opened as the file says.
add_executable(display_setup_test display_setup_test.cpp)
target_link_libraries(display_setup_test PRIVATE lb_app lb_test_support GTest::gtest_main)
gtest_discover_tests(display_setup_test TEST_PREFIX app.display.)
