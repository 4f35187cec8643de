# QDX.cfg read from real files in a temporary folder: what counts as no file at all.
add_executable(settings_read_test display_read_test.cpp)
target_link_libraries(settings_read_test PRIVATE lb_settings lb_test_support GTest::gtest_main)
gtest_discover_tests(settings_read_test TEST_PREFIX settings.)
