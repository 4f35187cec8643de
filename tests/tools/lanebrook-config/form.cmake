# The configurator's mode list and its form, headless: Dear ImGui frames with no window and no
# renderer, clicked and keyed by the test.
add_executable(config_form_test offered_modes_test.cpp settings_form_test.cpp)
target_link_libraries(config_form_test PRIVATE lb_config_form lb_settings lb_test_support
                      GTest::gtest_main)
gtest_discover_tests(config_form_test TEST_PREFIX config.)
