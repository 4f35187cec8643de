# The .ms3d reader under libFuzzer, ASan and UBSan (clang only; scripts/fuzz.sh builds and runs
# it in a build folder of its own). The reader's sources are compiled in, instrumented.
if(LANEBROOK_FUZZ)
  set(LANEBROOK_FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  add_executable(ms3d_fuzz
    ${CMAKE_CURRENT_LIST_DIR}/ms3d_fuzz.cpp
    ${PROJECT_SOURCE_DIR}/model/model.cpp
    ${PROJECT_SOURCE_DIR}/model/ms3d_reader.cpp)
  target_include_directories(ms3d_fuzz PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(ms3d_fuzz PRIVATE lb_files)  # the loader's file reading, not fuzzed
  target_compile_options(ms3d_fuzz PRIVATE ${LANEBROOK_FUZZ_FLAGS})
  target_link_options(ms3d_fuzz PRIVATE ${LANEBROOK_FUZZ_FLAGS})
endif()
