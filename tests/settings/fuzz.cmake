# QDX.cfg's parser under libFuzzer.
lanebrook_fuzz_target(settings_fuzz ${CMAKE_CURRENT_LIST_DIR}/settings_fuzz.cpp lb_settings)
