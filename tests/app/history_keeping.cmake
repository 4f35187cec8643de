# The running game's record of games with the recording's writer thread, on real files.
add_executable(history_keeping_test history_keeping_test.cpp)
target_link_libraries(history_keeping_test PRIVATE lb_game_record lb_test_support
                      GTest::gtest_main)
gtest_discover_tests(history_keeping_test TEST_PREFIX app.history_keeping.)
