# A finished game in the record of games, end to end: a recorded game of ten frames played
# through the tick into a temporary data folder, `lanebrook --history` reading it there, and
# the recording it names replayed. No display.
add_test(NAME e2e.history.scripted-game
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/history.sh $<TARGET_FILE:script_into_history>
                 $<TARGET_FILE:lanebrook> $<TARGET_FILE:lanebrook-trace>
                 ${PROJECT_SOURCE_DIR}/tests/tools/lanebrook-trace/scripts/ten_frames.txt)
set_tests_properties(e2e.history.scripted-game PROPERTIES TIMEOUT 120)
