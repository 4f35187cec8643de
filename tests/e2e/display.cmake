# The display settings end to end: the configurator with options and in its window, and the
# game opening its window as QDX.cfg says (running the configurator when the file is missing).
set(display_scripts ${CMAKE_CURRENT_LIST_DIR})

add_test(NAME display-config-options
  COMMAND bash ${display_scripts}/display-config-options.sh $<TARGET_FILE:lanebrook-config>)

# A window manager's close request, sent by the platform tests' helper.
if(NOT TARGET send_close_request)
  return()
endif()

foreach(case return-writes-defaults clicks-choose-and-ok-writes shows-the-current-file
             escape-writes-nothing cancel-keeps-the-file close-box-writes-nothing
             escape-closes-an-open-list-only not-offered-is-refused save-fails-in-the-form
             foreign-game-file-writes-neither)
  add_test(NAME display-config-window-${case}
    COMMAND ${LANEBROOK_WITH_DISPLAY} bash ${display_scripts}/display-config-window.sh
            $<TARGET_FILE:lanebrook-config> $<TARGET_FILE:send_close_request> ${case})
  # Moves the pointer: never beside another test that does, on a shared display.
  set_tests_properties(display-config-window-${case} PROPERTIES
    RESOURCE_LOCK x-pointer TIMEOUT 60)
endforeach()

if(NOT TARGET lanebrook)
  return()
endif()
foreach(case windowed-800x600 fullscreen-1024x768 no-configurator configurator-cancel
             configurator-window first-run-return fullscreen-not-offered broken-picture)
  add_test(NAME display-game-${case}
    COMMAND ${LANEBROOK_WITH_DISPLAY} bash ${display_scripts}/display-game.sh
            $<TARGET_FILE:lanebrook> $<TARGET_FILE:lanebrook-config> ${LANEBROOK_RUN_DIR}/data
            $<TARGET_FILE:send_close_request> ${case})
  set_tests_properties(display-game-${case} PROPERTIES
    LABELS display-e2e RESOURCE_LOCK x-pointer TIMEOUT 90 SKIP_RETURN_CODE 77)
endforeach()

# What the game says of a QDX.cfg it cannot use as it stands, once, in its own name. No
# display: the game on the null backend.
foreach(case empty foreign)
  add_test(NAME e2e.display_file.${case}
    COMMAND bash ${display_scripts}/display-file-notes.sh ${case}
            $<TARGET_FILE:lanebrook-null> ${LANEBROOK_RUN_DIR})
  set_tests_properties(e2e.display_file.${case} PROPERTIES TIMEOUT 60)
endforeach()

# The game's own settings from the configurator's options, and a foreign lanebrook.cfg
# refused by both programs. No display.
add_test(NAME e2e.config.game-options
  COMMAND bash ${display_scripts}/config-game-options.sh $<TARGET_FILE:lanebrook-config>
          $<TARGET_FILE:lanebrook>)
