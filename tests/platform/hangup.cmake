# SIGHUP as a quit request: the handler's install and release, with no window.
add_executable(test_platform_hangup hangup_test.cpp)
target_link_libraries(test_platform_hangup PRIVATE lb_platform GTest::gtest_main)
gtest_discover_tests(test_platform_hangup TEST_PREFIX platform.hangup.)
