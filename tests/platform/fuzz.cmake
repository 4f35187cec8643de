# The BMP header check and decoder under libFuzzer.
lanebrook_fuzz_target(bmp_fuzz ${CMAKE_CURRENT_LIST_DIR}/bmp_fuzz.cpp lb_platform)
