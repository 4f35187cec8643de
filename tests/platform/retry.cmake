# Trying again: the retry helper alone, and the video start-up that refuses invisible drivers
# (on the display or a private Xvfb, for the one case that must succeed).
add_executable(test_platform_retry retry_test.cpp)
target_link_libraries(test_platform_retry PRIVATE lb_platform GTest::gtest_main)
gtest_discover_tests(test_platform_retry TEST_PREFIX platform.retry.)

add_executable(test_platform_video video_test.cpp)
target_link_libraries(test_platform_video PRIVATE lb_platform GTest::gtest_main)
add_test(NAME platform.video COMMAND ${LANEBROOK_WITH_DISPLAY} $<TARGET_FILE:test_platform_video>)
