# lanebrook_fuzz_target(NAME SOURCE LIBRARIES...): a libFuzzer target over one parser of
# outside input, built only with LANEBROOK_FUZZ (clang; scripts/fuzz.sh makes its own build).
# Its seed corpus is the folder corpus/NAME beside the source.
function(lanebrook_fuzz_target name source)
  if(NOT LANEBROOK_FUZZ)
    return()
  endif()
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY LANEBROOK_FUZZ_TARGETS ${name})
endfunction()
