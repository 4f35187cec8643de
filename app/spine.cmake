# The window, its context and the window procedure (lb_shell, linked by the tests too), and
# the `lanebrook` program itself, built into the run directory.
add_library(lb_shell STATIC gl_window.cpp window_proc.cpp)
target_include_directories(lb_shell PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(lb_shell PUBLIC lb_state lb_platform OpenGL::GL OpenGL::GLU)

add_executable(lanebrook main.cpp)
target_link_libraries(lanebrook PRIVATE lb_display lb_render lb_shell lb_play lb_sim lb_platform OpenGL::GL OpenGL::GLU)
set_target_properties(lanebrook PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${LANEBROOK_RUN_DIR})
