# The bare SDL GL window that the game's start-up and idle figures are measured against
# (bench/game_pace.sh). Not a Google Benchmark: a program the script times.
add_executable(bare_window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp)
target_link_libraries(bare_window PRIVATE PkgConfig::SDL2 OpenGL::GL)
