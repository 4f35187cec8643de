# The scene drawing on real GL: Mesa's headless context, no display.
add_executable(render_scene_test ${CMAKE_CURRENT_LIST_DIR}/scene_test.cpp)
target_link_libraries(render_scene_test PRIVATE lb_scene_harness OpenGL::GLU GTest::gtest)
add_test(NAME render.scene COMMAND $<TARGET_FILE:render_scene_test>)
