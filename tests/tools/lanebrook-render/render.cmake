# lanebrook-render run as a program, with no display (no with-display.sh: the scripts unset
# DISPLAY): its pictures against stored ones, its files, its refusals of bad input, and what it
# leaves on a full disk.
foreach(name golden_frames output bad_input full_disk audio)
  add_test(NAME render_tool.${name}
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/${name}.sh $<TARGET_FILE:lanebrook-render>
                   ${PROJECT_SOURCE_DIR})
endforeach()
