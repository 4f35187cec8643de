# The null backend: its event list, its window, its sound card and its virtual clock, with no
# X server (never under with-display.sh; DISPLAY is taken away so that nothing could use one
# by accident).
add_executable(test_platform_null null_backend_test.cpp)
target_link_libraries(test_platform_null PRIVATE lb_platform_null lb_test_support OpenGL::GL
                      GTest::gtest_main)
gtest_discover_tests(test_platform_null TEST_PREFIX platform.null.
                     PROPERTIES ENVIRONMENT_MODIFICATION "DISPLAY=unset:;WAYLAND_DISPLAY=unset:")
