# Quaternion operations: identities, Euler construction, the axis-angle round trip, tilt limits.
add_executable(lb_math_tests ${CMAKE_CURRENT_LIST_DIR}/quaternion_test.cpp)
target_link_libraries(lb_math_tests PRIVATE lb_math GTest::gtest_main)
gtest_discover_tests(lb_math_tests TEST_PREFIX "math.")
