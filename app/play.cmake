# Control state, controls and tick: no window system in them, so the replay tool links them too.
add_library(lb_state STATIC control_state.cpp)
target_include_directories(lb_state PUBLIC ${PROJECT_SOURCE_DIR})

add_library(lb_play STATIC controls.cpp tick.cpp world_setup.cpp)
target_link_libraries(lb_play PUBLIC lb_state lb_sim)
