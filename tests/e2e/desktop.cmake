# The game under a window manager (openbox on a private Xvfb): focus, minimising, its window
# destroyed from outside, and a window larger than the screen placed with its title bar on it. The time allows for a window manager started twice.
foreach(case focus minimised windowclose windowclose-fullscreen oversize)
  add_test(NAME e2e.desktop.${case}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/desktop.sh ${case} $<TARGET_FILE:lanebrook>
                   ${LANEBROOK_RUN_DIR})
  set_tests_properties(e2e.desktop.${case} PROPERTIES TIMEOUT 120)
endforeach()
