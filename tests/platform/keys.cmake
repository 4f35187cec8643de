# The key table and the event translation: pure functions, no window needed.
add_executable(test_platform_keys key_map_test.cpp)
# It feeds SDL's own events to the backend's translation, so it links SDL itself.
target_link_libraries(test_platform_keys PRIVATE lb_platform PkgConfig::SDL2 GTest::gtest_main)
gtest_discover_tests(test_platform_keys TEST_PREFIX platform.keys.)
