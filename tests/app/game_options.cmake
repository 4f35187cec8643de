# The game's command line laid over lanebrook.cfg: which game and players each pair gives.
add_executable(game_options_test game_options_test.cpp)
target_link_libraries(game_options_test PRIVATE lb_game_options GTest::gtest_main)
gtest_discover_tests(game_options_test TEST_PREFIX app.options.)
