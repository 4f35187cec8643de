# Pointer capture on a real X server (a private Xvfb when no display is set).
add_executable(test_platform_pointer pointer_capture_test.cpp)
target_link_libraries(test_platform_pointer PRIVATE lb_platform GTest::gtest_main)
add_test(NAME platform.pointer
         COMMAND ${LANEBROOK_WITH_DISPLAY} $<TARGET_FILE:test_platform_pointer>)
# It moves the pointer: never beside another test that does, on a shared display.
set_tests_properties(platform.pointer PROPERTIES RESOURCE_LOCK x-pointer)

# What a window manager's close box sends; the end-to-end tests close the game with it.
add_executable(send_close_request send_close_request.cpp)
target_link_libraries(send_close_request PRIVATE X11::X11)
