# What is installed, in two layouts, one install component each (CMakeLists.txt at the top
# chooses them): everything a layout holds is listed once, in lanebrook_install() below.

# The manual pages, compressed as man-db reads them and Debian asks: as written in docs/man
# for section 1, and for section 6 (games) with the Debian package's paths
# (packaging/games-layout.sed).
set(lanebrook_man_pages_1)
set(lanebrook_man_pages_6)
foreach(page lanebrook lanebrook-config lanebrook-trace lanebrook-render)
  set(source ${PROJECT_SOURCE_DIR}/docs/man/${page}.1)
  set(section_1 ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
  set(section_6 ${CMAKE_BINARY_DIR}/man/${page}.6.gz)
  set(games_layout ${PROJECT_SOURCE_DIR}/packaging/games-layout.sed)
  add_custom_command(OUTPUT ${section_1} ${section_6}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND gzip -9 -n -c ${source} > ${section_1}
    COMMAND sed -f ${games_layout} ${source} | gzip -9 -n -c > ${section_6}
    DEPENDS ${source} ${games_layout})
  list(APPEND lanebrook_man_pages_1 ${section_1})
  list(APPEND lanebrook_man_pages_6 ${section_6})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${lanebrook_man_pages_1} ${lanebrook_man_pages_6})

# The changelog Debian asks of every package, compressed.
set(lanebrook_changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${lanebrook_changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${lanebrook_changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(package_changelog ALL DEPENDS ${lanebrook_changelog})

# The desktop entry runs the game by name from PATH, or by `exec_path` when that is given
# (a desktop session's PATH need not hold /usr/games).
function(lanebrook_desktop_entry exec_path out_var)
  set(entry_source ${PROJECT_SOURCE_DIR}/app/lanebrook.desktop)
  if(exec_path STREQUAL "")
    set(${out_var} ${entry_source} PARENT_SCOPE)
    return()
  endif()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${entry_source})
  file(READ ${entry_source} entry)
  string(REPLACE "\nExec=lanebrook\n" "\nExec=${exec_path}\n" rewritten "${entry}")
  if(rewritten STREQUAL entry)
    message(FATAL_ERROR "${entry_source} has no line Exec=lanebrook to point at ${exec_path}")
  endif()
  set(out ${CMAKE_BINARY_DIR}/packaging/lanebrook.desktop)
  file(WRITE ${out} "${rewritten}")
  set(${out_var} ${out} PARENT_SCOPE)
endfunction()

# lanebrook_install(COMPONENT BIN DATA MAN_SECTION EXEC_PATH [EXCLUDE_FROM_ALL]): the four
# programs in BIN, the data in DATA/data (the game, the configurator and lanebrook-render look
# for it there from BIN: settings/game_files.h), the manual pages in share/man/manMAN_SECTION,
# the desktop entry (EXEC_PATH as for lanebrook_desktop_entry), the icon drawn from the game's
# own models, the AppStream metadata, and the copyright and changelog Debian asks for.
function(lanebrook_install component bin data man_section exec_path)
  set(where COMPONENT ${component} ${ARGN})
  install(TARGETS lanebrook lanebrook-config lanebrook-trace lanebrook-render
          RUNTIME DESTINATION ${bin} ${where})
  install(DIRECTORY ${LANEBROOK_RUN_DIR}/data/ DESTINATION ${data}/data ${where})
  lanebrook_desktop_entry("${exec_path}" entry)
  install(FILES ${entry} DESTINATION share/applications ${where})
  install(FILES ${lanebrook_man_pages_${man_section}} DESTINATION share/man/man${man_section}
          ${where})
  install(FILES ${CMAKE_BINARY_DIR}/lanebrook.svg DESTINATION share/icons/hicolor/scalable/apps
          ${where})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/io.github.lanebrook.lanebrook.metainfo.xml
          DESTINATION share/metainfo ${where})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${lanebrook_changelog}
          DESTINATION share/doc/lanebrook ${where})
endfunction()
