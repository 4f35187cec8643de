# The replay in the window, tick by tick as the timer runs it, on the stored strike: no window.
add_executable(app_replay_test replay_test.cpp ${PROJECT_SOURCE_DIR}/app/replay.cpp
               ${PROJECT_SOURCE_DIR}/app/sound_playback.cpp)
target_link_libraries(app_replay_test PRIVATE lb_app lb_session lb_play lb_sim lb_audio
                      lb_platform_null GTest::gtest_main)
target_compile_definitions(app_replay_test PRIVATE
  LANEBROOK_POCKET_STRIKE="${PROJECT_SOURCE_DIR}/docs/pocket-strike.rec")
gtest_discover_tests(app_replay_test TEST_PREFIX app.replay.)
