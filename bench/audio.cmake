# The sound: one tick's frames from the synthesizer in a strike, a whole throw's sound as the
# audio thread makes it, and a whole throw's steps with and without hearing.
add_executable(bench_synth ${CMAKE_CURRENT_LIST_DIR}/bench_synth.cpp)
target_link_libraries(bench_synth PRIVATE lb_audio lb_sim benchmark::benchmark)
