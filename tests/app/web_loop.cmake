# What the browser's game runs on besides the browser: the ticks an animation frame runs, and
# the recording kept in memory. No window, no browser: they are the desktop's code too.
add_executable(app_frame_pace_test frame_pace_test.cpp ${PROJECT_SOURCE_DIR}/app/frame_pace.cpp)
target_link_libraries(app_frame_pace_test PRIVATE lb_platform_core GTest::gtest_main)
gtest_discover_tests(app_frame_pace_test TEST_PREFIX app.frame_pace.)

add_executable(app_memory_recording_test memory_recording_test.cpp)
target_link_libraries(app_memory_recording_test PRIVATE lb_memory_recording GTest::gtest_main)
gtest_discover_tests(app_memory_recording_test TEST_PREFIX app.memory_recording.)

add_executable(app_sheet_json_test sheet_json_test.cpp)
target_link_libraries(app_sheet_json_test PRIVATE lb_sheet_json GTest::gtest_main)
gtest_discover_tests(app_sheet_json_test TEST_PREFIX app.sheet_json.)
