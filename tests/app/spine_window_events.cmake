# What the window's events do, with no window: every event but the size one, on the null
# backend.
add_executable(test_window_events spine_window_events_test.cpp)
target_link_libraries(test_window_events PRIVATE lb_app lb_platform_null GTest::gtest_main)
gtest_discover_tests(test_window_events TEST_PREFIX app.spine.window_events.)

# The tick's picture, the sheet's sign in a replay among it: no window.
add_executable(picture_test picture_test.cpp)
target_link_libraries(picture_test PRIVATE lb_app lb_platform_null GTest::gtest_main)
gtest_discover_tests(picture_test TEST_PREFIX app.picture.)
