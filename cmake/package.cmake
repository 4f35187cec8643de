# The Debian package (`make deb`): everything the install rules put under /usr, with the
# libraries it needs found by dpkg-shlibdeps, the Debian copyright and changelog, and the
# AppStream metadata software centres read.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lanebrook)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Lanebrook maintainers <maintainers@users.noreply.c-seed-446b545b.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "real-time 3D bowling on one lane")
set(CPACK_PACKAGE_DESCRIPTION
    "One lane, one ball and ten pins in an OpenGL window: the mouse steers\n\
the ball and a click throws it; the pins slide, tip, knock each other\n\
over and drop into the pit. Games are recorded and replayed exactly;\n\
lanebrook-trace and lanebrook-render replay them with no window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Not "games": Debian keeps that section's programs in /usr/games, and the game finds its
# data from bin/ (and lanebrook-trace and lanebrook-render are tools).
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The drawing needs a GL driver, which no library link names; Mesa's serves every display.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# The copyright file and the changelog Debian asks of every package, and the metadata; a
# plain `make install` puts them in place too.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/lanebrook)
set(changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
add_custom_target(package_changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION share/doc/lanebrook)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/io.github.lanebrook.Lanebrook.metainfo.xml
        DESTINATION share/metainfo)
include(CPack)
