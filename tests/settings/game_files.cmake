# Where the game's files live: the layouts, on real folders in a temporary folder.
add_executable(settings_game_files_test game_files_test.cpp)
target_link_libraries(settings_game_files_test PRIVATE lb_settings lb_test_support GTest::gtest_main)
gtest_discover_tests(settings_game_files_test TEST_PREFIX settings.)
