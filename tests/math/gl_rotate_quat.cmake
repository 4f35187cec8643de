# glRotateQuat on a real GL context (a hidden window; under Xvfb when there is no display).
add_executable(lb_math_gl_tests ${CMAKE_CURRENT_LIST_DIR}/gl_rotate_quat_test.cpp)
target_link_libraries(lb_math_gl_tests PRIVATE lb_math_gl lb_platform GTest::gtest_main)
add_test(NAME math.GlRotateQuat COMMAND ${LANEBROOK_WITH_DISPLAY} $<TARGET_FILE:lb_math_gl_tests>)
