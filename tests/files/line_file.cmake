# Writing whole lines beside a target: in a binary of its own, as it lowers the file-size limit.
add_executable(line_file_test ${CMAKE_CURRENT_LIST_DIR}/line_file_test.cpp)
target_link_libraries(line_file_test PRIVATE lb_files lb_test_support GTest::gtest_main)
gtest_discover_tests(line_file_test TEST_PREFIX files.)
