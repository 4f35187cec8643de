# BMP decoding from memory: pictures, messages and size limits; standard library and files/
# only, so no display and no window system linked.
add_executable(model_bmp_test
  ${CMAKE_CURRENT_LIST_DIR}/bmp_decoder_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bmp_message_test.cpp)
target_link_libraries(model_bmp_test PRIVATE lb_model lb_test_support GTest::gtest_main)
gtest_discover_tests(model_bmp_test TEST_PREFIX "model.")

# The size limits see every allocation through an operator new of their own: a binary apart.
add_executable(model_bmp_limits_test ${CMAKE_CURRENT_LIST_DIR}/bmp_limits_test.cpp)
target_link_libraries(model_bmp_limits_test PRIVATE lb_model lb_test_support GTest::gtest_main)
gtest_discover_tests(model_bmp_limits_test TEST_PREFIX "model.")
