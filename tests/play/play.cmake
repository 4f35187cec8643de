# The controls and the tick, against the real world records, rack reset and physics step.
add_executable(test_play controls_test.cpp tick_test.cpp score_card_test.cpp
               ten_frames_test.cpp instant_replay_test.cpp score_sheet_view_test.cpp)
target_link_libraries(test_play PRIVATE lb_play lb_test_support GTest::gtest_main)
gtest_discover_tests(test_play TEST_PREFIX play.)
