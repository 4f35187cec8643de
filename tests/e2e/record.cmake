# Recording and replaying the real game under X: two played games whose recordings replay to
# the hash the game wrote, a replay in the window and its end checked, broken recordings
# refused, files a recording must not touch, a disk that fills, a game of frames recorded
# and scored, and the replay's sound.
set(record_run ${CMAKE_CURRENT_SOURCE_DIR}/record.sh)

foreach(case play-1 play-2 replay replay-matches-render replay-sheet-matches-render bad-input
             targets full-disk replay-checks game sound)
  add_test(NAME e2e.record.${case}
           COMMAND ${LANEBROOK_WITH_DISPLAY} bash ${record_run} ${case} $<TARGET_FILE:lanebrook>
                   $<TARGET_FILE:lanebrook-trace> ${LANEBROOK_RUN_DIR})
  set_tests_properties(e2e.record.${case} PROPERTIES TIMEOUT 150 RESOURCE_LOCK x-pointer)
endforeach()
