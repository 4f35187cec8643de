# The real game end to end under X (a private Xvfb when no display is set): its window, the
# ways it ends (signals too), the cursor, a throw, a missing model, and a run with no display.
# Escape, which needs only the events, is tested on the null backend (null_backend.cmake).
set(spine_run ${CMAKE_CURRENT_SOURCE_DIR}/spine-run.sh)

foreach(case window close cursor throw missing-model)
  add_test(NAME e2e.spine.${case}
           COMMAND ${LANEBROOK_WITH_DISPLAY} bash ${spine_run} ${case} $<TARGET_FILE:lanebrook>
                   ${LANEBROOK_RUN_DIR} $<TARGET_FILE:send_close_request>)
  set_tests_properties(e2e.spine.${case} PROPERTIES
    TIMEOUT 60 RESOURCE_LOCK x-pointer)
endforeach()

# The signals that ask a program to end: each one ends the game with status 0.
foreach(signal TERM INT HUP)
  add_test(NAME e2e.spine.signal-${signal}
           COMMAND ${LANEBROOK_WITH_DISPLAY} bash ${spine_run} signal-${signal}
                   $<TARGET_FILE:lanebrook> ${LANEBROOK_RUN_DIR})
  set_tests_properties(e2e.spine.signal-${signal} PROPERTIES TIMEOUT 60 RESOURCE_LOCK x-pointer)
endforeach()

add_test(NAME e2e.spine.no_display
         COMMAND bash ${spine_run} no-display $<TARGET_FILE:lanebrook> ${LANEBROOK_RUN_DIR})
set_tests_properties(e2e.spine.no_display PROPERTIES TIMEOUT 60)
add_test(NAME e2e.spine.unreachable_display
         COMMAND bash ${spine_run} unreachable-display $<TARGET_FILE:lanebrook> ${LANEBROOK_RUN_DIR})
set_tests_properties(e2e.spine.unreachable_display PROPERTIES TIMEOUT 60)

# Its own X servers, killed under it: no display of the tests' own is needed.
add_test(NAME e2e.x_server_killed
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/x-server-killed.sh $<TARGET_FILE:lanebrook>
                 ${LANEBROOK_RUN_DIR})
set_tests_properties(e2e.x_server_killed PROPERTIES TIMEOUT 90)

# FIFOs in place of QDX.cfg and of a model: the game on the null backend, no display.
add_test(NAME e2e.fifo
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/fifo.sh $<TARGET_FILE:lanebrook-null>
                 ${LANEBROOK_RUN_DIR})
set_tests_properties(e2e.fifo PROPERTIES TIMEOUT 90)
