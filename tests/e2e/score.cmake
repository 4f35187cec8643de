# Games of frames from the command line, with no display: lanebrook-trace's score sheets
# (--rolls on lists of counts, --score on a recorded game of ten frames), and lanebrook's
# --game and --players refused where they must be.
add_test(NAME e2e.score
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/score.sh $<TARGET_FILE:lanebrook-trace>
                 ${PROJECT_SOURCE_DIR}/tests/tools/lanebrook-trace/scripts)
set_tests_properties(e2e.score PROPERTIES TIMEOUT 60)

add_test(NAME e2e.players COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/players.sh $<TARGET_FILE:lanebrook>)
set_tests_properties(e2e.players PROPERTIES TIMEOUT 30)
