# The scene harness (headless GL context, game GL state, models, start-up world), shared by the
# rendering tests, the screenshot program and the frame benchmark.
include_guard(GLOBAL)
add_library(lb_scene_harness STATIC ${CMAKE_CURRENT_LIST_DIR}/scene_harness.cpp)
target_include_directories(lb_scene_harness PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(lb_scene_harness PUBLIC lb_render lb_play lb_assets lb_platform_null lb_test_support)
