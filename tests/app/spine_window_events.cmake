# What the window's events do, with no window: every event but the size one.
add_executable(test_window_events spine_window_events_test.cpp)
target_link_libraries(test_window_events PRIVATE lb_app GTest::gtest_main)
gtest_discover_tests(test_window_events TEST_PREFIX app.spine.window_events.)
