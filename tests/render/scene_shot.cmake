# scene_shot: one frame as a PPM, for scripts/screenshots.sh.
include(${CMAKE_CURRENT_LIST_DIR}/scene_harness.cmake)
add_executable(scene_shot ${CMAKE_CURRENT_LIST_DIR}/scene_shot.cpp)
target_link_libraries(scene_shot PRIVATE lb_scene_harness)
