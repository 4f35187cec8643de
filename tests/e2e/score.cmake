# lanebrook-trace's score sheets: --rolls on lists of counts, --score on a recorded game of ten
# frames. No display.
add_test(NAME e2e.score
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/score.sh $<TARGET_FILE:lanebrook-trace>
                 ${PROJECT_SOURCE_DIR}/tests/tools/lanebrook-trace/scripts)
set_tests_properties(e2e.score PROPERTIES TIMEOUT 60)
