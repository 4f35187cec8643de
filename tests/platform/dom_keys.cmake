# The browser's key table beside the SDL backend's: the same key gives the same code in both.
add_executable(test_platform_dom_keys dom_key_map_test.cpp)
target_link_libraries(test_platform_dom_keys PRIVATE lb_dom_key_map lb_platform PkgConfig::SDL2
                      GTest::gtest_main)
gtest_discover_tests(test_platform_dom_keys TEST_PREFIX platform.dom_keys.)
