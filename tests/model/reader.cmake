# The model reader, the scene's model files, texture names and pictures: standard library only,
# no display.
add_executable(model_reader_test
  ${CMAKE_CURRENT_LIST_DIR}/ms3d_reader_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ms3d_real_files_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scene_models_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texture_path_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texture_test.cpp)
target_link_libraries(model_reader_test PRIVATE lb_model lb_test_support GTest::gtest_main)
target_compile_definitions(model_reader_test PRIVATE
  LANEBROOK_MODEL_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/fixtures")
gtest_discover_tests(model_reader_test TEST_PREFIX "model.")
