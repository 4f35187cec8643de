# A message box that cannot be shown: the text and the reason on stderr, the caller going on.
add_executable(show_message_box show_message_box.cpp)
target_link_libraries(show_message_box PRIVATE lb_platform)
add_test(NAME platform.message_box_unshown
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/message_box_unshown.sh
                 $<TARGET_FILE:show_message_box>)

# Which window a box is transient for, with and without the game's window: real boxes and
# windows on the display or a private Xvfb.
add_executable(platform_message_box_owner_test message_box_owner_test.cpp)
target_link_libraries(platform_message_box_owner_test PRIVATE lb_platform lb_test_support
                      PkgConfig::SDL2 GTest::gtest_main)
add_test(NAME platform.message_box_owner
  COMMAND ${LANEBROOK_WITH_DISPLAY} $<TARGET_FILE:platform_message_box_owner_test>)
