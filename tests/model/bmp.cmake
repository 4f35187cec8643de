# BMP decoding (a platform service on SDL): needs no window, so no display for the good files.
add_executable(model_bmp_test
  ${CMAKE_CURRENT_LIST_DIR}/bmp_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ms3d_builder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bmp_decoder_test.cpp)
target_link_libraries(model_bmp_test PRIVATE lb_platform GTest::gtest_main)
gtest_discover_tests(model_bmp_test TEST_PREFIX "model.")
