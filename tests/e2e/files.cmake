# Where the game's files live: started from / by its absolute path, and installed into a
# temporary prefix with a temporary home (the window cases under X), and the desktop entry.
set(files_run ${CMAKE_CURRENT_LIST_DIR}/files-run.sh)
if(NOT TARGET send_close_request)
  return()
endif()

foreach(case from-root installed)
  add_test(NAME e2e.files.${case}
           COMMAND ${LANEBROOK_WITH_DISPLAY} bash ${files_run} ${CMAKE_BINARY_DIR}
                   $<TARGET_FILE:send_close_request> ${case})
  set_tests_properties(e2e.files.${case} PROPERTIES TIMEOUT 90 RESOURCE_LOCK x-pointer)
endforeach()

add_test(NAME e2e.files.desktop-entry
         COMMAND bash ${files_run} ${CMAKE_BINARY_DIR} $<TARGET_FILE:send_close_request>
                 desktop-entry)
set_tests_properties(e2e.files.desktop-entry PROPERTIES TIMEOUT 60)
