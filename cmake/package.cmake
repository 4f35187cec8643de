# The Debian package (`make deb`): the install component "debian" under /usr (a game's
# layout: cmake/install.cmake), with the libraries it needs found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")
set(CPACK_PACKAGE_NAME lanebrook)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Lanebrook maintainers <maintainers@users.noreply.c-seed-446b545b.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "real-time 3D bowling on one lane")
# An empty line parts paragraphs (CPack writes it as Debian's " .").
set(CPACK_PACKAGE_DESCRIPTION
    "One lane, one ball and ten pins in an OpenGL window: the mouse steers\n\
the ball and a click throws it; the pins slide, tip, knock each other\n\
over and drop into the pit, computed every millisecond.\n\
\n\
Free play, or a game of ten frames by the ten-pin rules for one to four\n\
players, its score sheet under the lane, and each counted ball replayed\n\
four times slower on request. Every finished game is added to a history\n\
of games with each player's best and average. The sound of the lane,\n\
made from the simulation's own contacts, plays when asked for.\n\
\n\
Games are recorded to small text files and replayed exactly, in the\n\
window or with none: lanebrook-trace replays a recording and prints the\n\
world, lanebrook-render draws it to pictures, an animation and a sound\n\
file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The drawing needs a GL driver, which no library link names; Mesa's serves every display.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# The compiler's name and version in each program's .comment section serve no one who
# installs the package: stripped as Debian's own packages strip them (dh_strip).
install(CODE "
  foreach(program lanebrook lanebrook-config lanebrook-trace lanebrook-render)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/\${program}\"
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR \"could not strip games/\${program}\")
    endif()
  endforeach()"
  COMPONENT debian EXCLUDE_FROM_ALL)
include(CPack)
