# The generated models and images, and the writers that make them: no display needed.
add_executable(render_assets_test
  ${CMAKE_CURRENT_LIST_DIR}/assets_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asset_writers_test.cpp)
target_link_libraries(render_assets_test PRIVATE lb_assets lb_model lb_sim lb_test_support GTest::gtest_main)
gtest_discover_tests(render_assets_test TEST_PREFIX "assets.")
