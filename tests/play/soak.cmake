# The soak run (scripts/soak.sh, `make soak`): random play through the game's tick. CI runs a
# short one, twice with one seed, which must end in the same state.
add_executable(lanebrook-soak soak.cpp ${PROJECT_SOURCE_DIR}/tests/support/allocation_counter.cpp)
target_link_libraries(lanebrook-soak PRIVATE lb_trace lb_session lb_test_support)
add_test(NAME play.soak.short COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/soak.sh ${CMAKE_BINARY_DIR})
set_tests_properties(play.soak.short PROPERTIES ENVIRONMENT "SOAK_TICKS=200000")
