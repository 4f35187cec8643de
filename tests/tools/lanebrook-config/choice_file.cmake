# QDX.cfg's writer: what it leaves in the folder, killed or not, and the start's clearing up.
add_executable(config_choice_file_test choice_file_test.cpp)
target_link_libraries(config_choice_file_test PRIVATE lb_config_core lb_test_support
                      GTest::gtest_main)
gtest_discover_tests(config_choice_file_test TEST_PREFIX config.)
