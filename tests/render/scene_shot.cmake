# scene_shot: one frame as a PPM, for scripts/screenshots.sh.
include(${CMAKE_CURRENT_LIST_DIR}/scene_harness.cmake)
add_executable(scene_shot ${CMAKE_CURRENT_LIST_DIR}/scene_shot.cpp)
target_link_libraries(scene_shot PRIVATE lb_scene_harness)

# The frames against the stored reference pictures, within a stated tolerance.
add_test(NAME render.golden_frames
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/golden_frames.sh
          $<TARGET_FILE:scene_shot> ${LANEBROOK_RUN_DIR})
