# The periodic 1 ms timer, mostly on a clock the test moves by hand: no test depends on how
# long anything takes.
add_executable(test_platform_timer periodic_timer_test.cpp)
target_link_libraries(test_platform_timer PRIVATE lb_platform GTest::gtest_main)
gtest_discover_tests(test_platform_timer TEST_PREFIX platform.timer.)
