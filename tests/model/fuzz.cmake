# The .ms3d reader under libFuzzer.
lanebrook_fuzz_target(ms3d_fuzz ${CMAKE_CURRENT_LIST_DIR}/ms3d_fuzz.cpp lb_model)
