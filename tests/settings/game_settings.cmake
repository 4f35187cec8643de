# lanebrook.cfg, the game's own settings: a table of files read, refused and saved, on real
# files in a temporary folder.
add_executable(settings_game_settings_test game_settings_test.cpp)
target_link_libraries(settings_game_settings_test PRIVATE lb_settings lb_test_support
                      GTest::gtest_main)
# The README's example of the file is read as the file it shows.
target_compile_definitions(settings_game_settings_test PRIVATE
  LANEBROOK_README="${PROJECT_SOURCE_DIR}/README.md")
gtest_discover_tests(settings_game_settings_test TEST_PREFIX settings.)
