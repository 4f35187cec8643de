# exactSin, exactCos and exactAcos against MPFR, the exact values rounded to nearest; MPFR is
# needed by the tests only (scripts/setup.sh installs libmpfr-dev).
pkg_check_modules(MPFR REQUIRED IMPORTED_TARGET mpfr)
add_executable(lb_exact_trig_tests ${CMAKE_CURRENT_LIST_DIR}/exact_trig_test.cpp)
target_link_libraries(lb_exact_trig_tests PRIVATE lb_math PkgConfig::MPFR GTest::gtest_main)
target_compile_definitions(lb_exact_trig_tests PRIVATE
  LANEBROOK_TRIG_ARGS="${CMAKE_CURRENT_LIST_DIR}/simulation_trig_args.bin")
gtest_discover_tests(lb_exact_trig_tests TEST_PREFIX "math.")

# The search that found the hard cases of exact_trig_hard_cases.h; built only when asked
# (ninja find_trig_hard_cases).
add_executable(find_trig_hard_cases EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/find_trig_hard_cases.cpp)
target_link_libraries(find_trig_hard_cases PRIVATE lb_math PkgConfig::MPFR)

# A hash of every result bit, to compare two machines (x86-64 and aarch64 give the same);
# built only when asked (ninja trig_results_hash).
add_executable(trig_results_hash EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/trig_results_hash.cpp)
target_link_libraries(trig_results_hash PRIVATE lb_math)
target_compile_definitions(trig_results_hash PRIVATE
  LANEBROOK_TRIG_ARGS="${CMAKE_CURRENT_LIST_DIR}/simulation_trig_args.bin")
