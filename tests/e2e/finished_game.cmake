# A finished game kept whole however the sitting ends: the game on the null backend in virtual
# time, no display.
foreach(case escape close sigterm sigkill)
  add_test(NAME e2e.finished_game.${case}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/finished-game.sh ${case}
                   $<TARGET_FILE:lanebrook-null> $<TARGET_FILE:lanebrook-trace>
                   ${LANEBROOK_RUN_DIR})
  set_tests_properties(e2e.finished_game.${case} PROPERTIES TIMEOUT 120)
endforeach()
