# The running game's record of games with the recording's writer thread, on real files.
add_executable(history_keeping_test history_keeping_test.cpp)
target_link_libraries(history_keeping_test PRIVATE lb_game_record lb_test_support
                      GTest::gtest_main)
gtest_discover_tests(history_keeping_test TEST_PREFIX app.history_keeping.)

# Which files a recording may replace, on real files.
add_executable(recording_target_test recording_target_test.cpp)
target_link_libraries(recording_target_test PRIVATE lb_recording_target lb_play lb_test_support
                      GTest::gtest_main)
gtest_discover_tests(recording_target_test TEST_PREFIX app.recording_target.)
