# The score sheet's layout: plain arithmetic, no GL and no display.
add_executable(sheet_layout_test ${CMAKE_CURRENT_LIST_DIR}/layout_test.cpp)
target_link_libraries(sheet_layout_test PRIVATE lb_score_sheet_layout GTest::gtest_main)
gtest_discover_tests(sheet_layout_test TEST_PREFIX sheet.score_sheet_layout.)
