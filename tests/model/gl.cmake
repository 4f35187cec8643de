# Model drawing, textures and the BMP decoder's message boxes: a real GL context and real boxes,
# on the display or a private Xvfb.
add_executable(model_gl_test
  ${CMAKE_CURRENT_LIST_DIR}/bmp_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ms3d_builder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/model_gl_test.cpp)
target_link_libraries(model_gl_test PRIVATE lb_model_gl GTest::gtest_main)
add_test(NAME model.gl COMMAND ${LANEBROOK_WITH_DISPLAY} $<TARGET_FILE:model_gl_test>)

add_executable(model_bmp_message_test
  ${CMAKE_CURRENT_LIST_DIR}/bmp_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ms3d_builder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/message_box_dismisser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bmp_message_test.cpp)
target_link_libraries(model_bmp_message_test PRIVATE lb_model_gl Threads::Threads GTest::gtest_main)
add_test(NAME model.bmp_messages
  COMMAND ${LANEBROOK_WITH_DISPLAY} $<TARGET_FILE:model_bmp_message_test>)
