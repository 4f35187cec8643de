# Reading files: regular files only, the size limit, folders not left, text made printable.
add_executable(files_test ${CMAKE_CURRENT_LIST_DIR}/read_file_test.cpp
                          ${CMAKE_CURRENT_LIST_DIR}/beneath_test.cpp
                          ${CMAKE_CURRENT_LIST_DIR}/printable_test.cpp)
target_link_libraries(files_test PRIVATE lb_files lb_test_support GTest::gtest_main)
gtest_discover_tests(files_test TEST_PREFIX files.)
