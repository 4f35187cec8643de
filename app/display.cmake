# The display settings: the QDX.cfg reader (standard library only, shared with the
# configurator), and the start-up step that reads the file, runs the configurator when it
# is missing and opens the window (lb_display, for the `lanebrook` program).
add_library(lb_display_settings STATIC display_settings.cpp)
target_include_directories(lb_display_settings PUBLIC ${PROJECT_SOURCE_DIR})

add_library(lb_display STATIC display_setup.cpp)
target_link_libraries(lb_display PUBLIC lb_display_settings lb_shell lb_platform)
