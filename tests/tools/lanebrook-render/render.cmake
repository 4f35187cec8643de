# lanebrook-render run as a program, with no display (no with-display.sh: the scripts unset
# DISPLAY): its pictures against stored ones, its files, its refusals of bad input, and what it
# leaves on a full disk.
foreach(name golden_frames output bad_input full_disk audio)
  add_test(NAME render_tool.${name}
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/${name}.sh $<TARGET_FILE:lanebrook-render>
                   ${PROJECT_SOURCE_DIR})
endforeach()

# A recorded game of ten frames: its sheet as lanebrook-trace prints it and as lanebrook-render
# draws it, each against the stored one.
add_test(NAME render_tool.score_sheet
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/score_sheet.sh $<TARGET_FILE:lanebrook-render>
                 $<TARGET_FILE:lanebrook-trace> ${PROJECT_SOURCE_DIR})
