# lanebrook.cfg, the game's own settings: a table of files read, refused and saved, on real
# files in a temporary folder.
add_executable(settings_game_settings_test game_settings_test.cpp)
target_link_libraries(settings_game_settings_test PRIVATE lb_settings lb_test_support
                      GTest::gtest_main)
gtest_discover_tests(settings_game_settings_test TEST_PREFIX settings.)
