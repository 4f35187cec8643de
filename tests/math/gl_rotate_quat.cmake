# glRotateQuat on a real GL context (Mesa's headless one: no display).
add_executable(lb_math_gl_tests ${CMAKE_CURRENT_LIST_DIR}/gl_rotate_quat_test.cpp)
target_link_libraries(lb_math_gl_tests PRIVATE lb_math_gl lb_headless_gl GTest::gtest_main)
add_test(NAME math.GlRotateQuat COMMAND $<TARGET_FILE:lb_math_gl_tests>)
