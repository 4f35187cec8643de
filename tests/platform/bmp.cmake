# BMP decoding (a platform service on SDL): the good files need no window, so no display.
add_executable(platform_bmp_test bmp_decoder_test.cpp)
target_link_libraries(platform_bmp_test PRIVATE lb_platform lb_test_support GTest::gtest_main)
gtest_discover_tests(platform_bmp_test TEST_PREFIX "platform.")

# The decoder's message boxes (and the texture loader's silence): real boxes on the display
# or a private Xvfb.
add_executable(platform_bmp_message_test bmp_message_test.cpp)
target_link_libraries(platform_bmp_message_test PRIVATE lb_model_gl lb_test_support
                      GTest::gtest_main)
add_test(NAME platform.bmp_messages
  COMMAND ${LANEBROOK_WITH_DISPLAY} $<TARGET_FILE:platform_bmp_message_test>)

# The decoder's size limits: SDL's allocations counted (and the huge ones refused) by the
# test; a refused picture shows its box, so on the display or a private Xvfb.
add_executable(platform_bmp_limits_test bmp_limits_test.cpp)
target_link_libraries(platform_bmp_limits_test PRIVATE lb_platform lb_test_support
                      PkgConfig::SDL2 GTest::gtest_main)
add_test(NAME platform.bmp_limits
  COMMAND ${LANEBROOK_WITH_DISPLAY} $<TARGET_FILE:platform_bmp_limits_test>)
