# Recording and replaying, on the null backend in virtual time (no display): played games whose
# recordings replay to the hash the game wrote, a replay's pace, end and checks, broken
# recordings and files a recording must not touch refused, a disk that fills, a game of frames
# recorded and scored, and the replay's sound.
foreach(case play-1 play-2 replay bad-input targets full-disk replay-checks game sound)
  add_test(NAME e2e.record.${case}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/record.sh ${case} $<TARGET_FILE:lanebrook>
                   $<TARGET_FILE:lanebrook-null> $<TARGET_FILE:lanebrook-trace>
                   ${LANEBROOK_RUN_DIR})
  set_tests_properties(e2e.record.${case} PROPERTIES TIMEOUT 60)
endforeach()

# A replay in the real game's window under X: its picture against lanebrook-render's, and the
# pointer left to the user.
foreach(case pointer matches-render sheet-matches-render)
  add_test(NAME e2e.replay_window.${case}
           COMMAND ${LANEBROOK_WITH_DISPLAY} bash ${CMAKE_CURRENT_SOURCE_DIR}/replay-window.sh
                   ${case} $<TARGET_FILE:lanebrook> $<TARGET_FILE:lanebrook-trace>
                   ${LANEBROOK_RUN_DIR})
  set_tests_properties(e2e.replay_window.${case} PROPERTIES TIMEOUT 150 RESOURCE_LOCK x-pointer)
endforeach()
