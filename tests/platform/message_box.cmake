# A message box that cannot be shown: the text and the reason on stderr, the caller going on.
add_executable(show_message_box show_message_box.cpp)
target_link_libraries(show_message_box PRIVATE lb_platform)
add_test(NAME platform.message_box_unshown
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/message_box_unshown.sh
                 $<TARGET_FILE:show_message_box>)
