# The scene's frame time at 1024 x 768 beside an empty frame. Needs a display: run it with
#   tests/with-display.sh build/bench/bench_render   (or `make bench`)
include(${PROJECT_SOURCE_DIR}/tests/render/scene_harness.cmake)
add_executable(bench_render ${CMAKE_CURRENT_LIST_DIR}/bench_render.cpp)
target_link_libraries(bench_render PRIVATE lb_scene_harness benchmark::benchmark)
