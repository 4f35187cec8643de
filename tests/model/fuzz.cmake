# The .ms3d reader and the BMP decoder under libFuzzer.
lanebrook_fuzz_target(ms3d_fuzz ${CMAKE_CURRENT_LIST_DIR}/ms3d_fuzz.cpp lb_model)
lanebrook_fuzz_target(bmp_fuzz ${CMAKE_CURRENT_LIST_DIR}/bmp_fuzz.cpp lb_model)
