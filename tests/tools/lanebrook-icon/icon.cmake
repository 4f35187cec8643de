# The icon painter on small hand-made solids: outlines, colours and marks.
add_executable(icon_svg_test ${CMAKE_CURRENT_LIST_DIR}/icon_svg_test.cpp)
target_link_libraries(icon_svg_test PRIVATE lb_icon GTest::gtest_main)
gtest_discover_tests(icon_svg_test TEST_PREFIX icon.)

# The icon the build draws, rasterised by librsvg at the hicolor sizes: no seams, and small.
pkg_check_modules(ICON_TEST_PNG REQUIRED IMPORTED_TARGET libpng)
add_executable(icon_picture_test ${CMAKE_CURRENT_LIST_DIR}/icon_picture_test.cpp)
target_compile_definitions(icon_picture_test PRIVATE
                           LANEBROOK_ICON_SVG="${CMAKE_BINARY_DIR}/lanebrook.svg")
target_link_libraries(icon_picture_test PRIVATE lb_test_support PkgConfig::ICON_TEST_PNG
                      GTest::gtest_main)
add_dependencies(icon_picture_test lanebrook-icon-svg)
gtest_discover_tests(icon_picture_test TEST_PREFIX icon.)
