# The sound card's output on SDL with no card to be had: it says why, and ALSA's own lines stay
# off stderr unless asked for; and SDL's disk driver for a card, playing what was filled. No
# display is needed.
add_executable(test_platform_audio audio_output_test.cpp)
target_link_libraries(test_platform_audio PRIVATE lb_platform lb_test_support GTest::gtest_main)
gtest_discover_tests(test_platform_audio TEST_PREFIX platform.audio.)
