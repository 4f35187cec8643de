# Where the game's files live: started from / by its absolute path (on the null backend, no
# display), installed into a temporary prefix with a temporary home (under X, for the
# configurator's window), and the desktop entry.
set(files_run ${CMAKE_CURRENT_LIST_DIR}/files-run.sh)
if(NOT TARGET send_close_request)
  return()
endif()

add_test(NAME e2e.files.from-root
         COMMAND bash ${files_run} ${CMAKE_BINARY_DIR} $<TARGET_FILE:send_close_request> from-root)
set_tests_properties(e2e.files.from-root PROPERTIES TIMEOUT 60)

add_test(NAME e2e.files.installed
         COMMAND ${LANEBROOK_WITH_DISPLAY} bash ${files_run} ${CMAKE_BINARY_DIR}
                 $<TARGET_FILE:send_close_request> installed)
set_tests_properties(e2e.files.installed PROPERTIES TIMEOUT 90 RESOURCE_LOCK x-pointer)

add_test(NAME e2e.files.desktop-entry
         COMMAND bash ${files_run} ${CMAKE_BINARY_DIR} $<TARGET_FILE:send_close_request>
                 desktop-entry)
set_tests_properties(e2e.files.desktop-entry PROPERTIES TIMEOUT 60)
