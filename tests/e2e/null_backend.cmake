# The game's main loop on the null backend, with no X server: not under with-display.sh.
foreach(case throw escape escape-tap killed closed-stderr replay-length)
  add_test(NAME e2e.null_backend.${case}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/null-backend.sh ${case}
                   $<TARGET_FILE:lanebrook-null> $<TARGET_FILE:lanebrook-trace>
                   ${LANEBROOK_RUN_DIR})
  set_tests_properties(e2e.null_backend.${case} PROPERTIES TIMEOUT 90)
endforeach()
