# The configurator run with options: what it writes into QDX.cfg and what it refuses.
add_executable(config_options_test display_config_test.cpp)
target_link_libraries(config_options_test PRIVATE lb_settings lb_test_support GTest::gtest_main)
target_compile_definitions(config_options_test PRIVATE
  LANEBROOK_CONFIG_TOOL="$<TARGET_FILE:lanebrook-config>")
add_dependencies(config_options_test lanebrook-config)
gtest_discover_tests(config_options_test TEST_PREFIX config.)
