# The score sheet's layout: plain arithmetic, no GL and no display.
add_executable(render_score_sheet_layout_test ${CMAKE_CURRENT_LIST_DIR}/score_sheet_layout_test.cpp)
target_link_libraries(render_score_sheet_layout_test PRIVATE lb_score_sheet_layout GTest::gtest_main)
gtest_discover_tests(render_score_sheet_layout_test TEST_PREFIX render.score_sheet.)
