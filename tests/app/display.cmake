# The display settings: the QDX.cfg reader, the display step of start-up, running a program
# and waiting for it, and the configurator run with options.
add_executable(display_test
  ${CMAKE_CURRENT_LIST_DIR}/display_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display_setup_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display_process_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display_config_test.cpp)
target_link_libraries(display_test PRIVATE lb_display GTest::gtest_main)
target_compile_definitions(display_test PRIVATE
  LANEBROOK_CONFIG_TOOL="$<TARGET_FILE:lanebrook-config>"
  LANEBROOK_DISPLAY_TEST_DIR="$<TARGET_FILE_DIR:display_test>")
add_dependencies(display_test lanebrook-config)
gtest_discover_tests(display_test TEST_PREFIX app.display.)
