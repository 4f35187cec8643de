# The window and its context on a real display (a private Xvfb when none is set).
add_executable(test_gl_window spine_gl_window_test.cpp)
target_link_libraries(test_gl_window PRIVATE lb_app lb_platform GTest::gtest_main)
add_test(NAME app.spine.gl_window COMMAND ${LANEBROOK_WITH_DISPLAY} $<TARGET_FILE:test_gl_window>)
