# lanebrook-render run as a program, with no display (no with-display.sh: the scripts unset
# DISPLAY): its pictures against stored ones, its files, and its refusals of bad input.
foreach(name golden_frames output bad_input)
  add_test(NAME render_tool.${name}
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/${name}.sh $<TARGET_FILE:lanebrook-render>
                   ${PROJECT_SOURCE_DIR})
endforeach()
