# The synthesizer on its own, and the sound track of a real recording through lanebrook-render's
# writer: its bytes against a stored hash, and its shape in time.
add_executable(lb_audio_tests ${CMAKE_CURRENT_LIST_DIR}/synth_test.cpp
               ${CMAKE_CURRENT_LIST_DIR}/sound_track_test.cpp)
target_link_libraries(lb_audio_tests PRIVATE lb_audio lb_render_tool lb_test_support
                      GTest::gtest_main)
target_compile_definitions(lb_audio_tests PRIVATE
  LANEBROOK_POCKET_STRIKE="${PROJECT_SOURCE_DIR}/docs/pocket-strike.rec")
gtest_discover_tests(lb_audio_tests TEST_PREFIX "audio.")
