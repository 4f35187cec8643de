# The replay-script parser under libFuzzer.
lanebrook_fuzz_target(script_fuzz ${CMAKE_CURRENT_LIST_DIR}/script_fuzz.cpp lb_session)
