# The real game end to end under X (a private Xvfb when no display is set): its window, the
# ways it ends, the cursor, and a run with no display at all.
set(spine_run ${CMAKE_CURRENT_SOURCE_DIR}/spine-run.sh)

# Escape and the cursor act through the controls: those tests skip while they are a stub.
set(spine_controls ${PROJECT_SOURCE_DIR}/app/controls.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${spine_controls})
file(READ ${spine_controls} spine_controls_text)
string(FIND "${spine_controls_text}" "placeholder until the implementation lands" spine_stub)
if(spine_stub EQUAL -1)
  set(spine_controls_placeholder 0)
else()
  set(spine_controls_placeholder 1)
endif()

foreach(case window escape close cursor)
  add_test(NAME e2e.spine.${case}
           COMMAND ${LANEBROOK_WITH_DISPLAY} bash ${spine_run} ${case} $<TARGET_FILE:lanebrook>
                   ${LANEBROOK_RUN_DIR} $<TARGET_FILE:send_close_request>)
  set_tests_properties(e2e.spine.${case} PROPERTIES
    SKIP_RETURN_CODE 77 TIMEOUT 60 RESOURCE_LOCK x-pointer
    ENVIRONMENT LANEBROOK_CONTROLS_PLACEHOLDER=${spine_controls_placeholder})
endforeach()

add_test(NAME e2e.spine.no_display
         COMMAND bash ${spine_run} no-display $<TARGET_FILE:lanebrook> ${LANEBROOK_RUN_DIR})
set_tests_properties(e2e.spine.no_display PROPERTIES TIMEOUT 60)
