# The icon painter on small hand-made models: culling, depth order and colours.
add_executable(icon_svg_test ${CMAKE_CURRENT_LIST_DIR}/icon_svg_test.cpp)
target_link_libraries(icon_svg_test PRIVATE lb_icon GTest::gtest_main)
gtest_discover_tests(icon_svg_test TEST_PREFIX icon.)
