# QDX.cfg read and written: standard library only, no display.
add_executable(settings_test display_file_test.cpp)
target_link_libraries(settings_test PRIVATE lb_settings lb_test_support GTest::gtest_main)
gtest_discover_tests(settings_test TEST_PREFIX settings.)
