# Loading the nine scene models from a data folder (the run directory's by default), or the
# real-world fixture models when there is none.
add_executable(bench_model bench_model.cpp)
target_link_libraries(bench_model PRIVATE lb_model benchmark::benchmark)
target_compile_definitions(bench_model PRIVATE
  LANEBROOK_DEFAULT_DATA="${LANEBROOK_RUN_DIR}/data"
  LANEBROOK_MODEL_FIXTURES="${PROJECT_SOURCE_DIR}/tests/model/fixtures")
