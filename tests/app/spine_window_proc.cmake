# The window procedure's table, with no window: every message but the size one.
add_executable(test_window_proc spine_window_proc_test.cpp)
target_link_libraries(test_window_proc PRIVATE lb_app GTest::gtest_main)
gtest_discover_tests(test_window_proc TEST_PREFIX app.spine.window_proc.)
