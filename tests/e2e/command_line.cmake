# Each program's --help, -h, --version and a bad option, and its manual page against its help.
# No display: the command line is read before any window.
set(command_line_run ${CMAKE_CURRENT_SOURCE_DIR}/command-line.sh)
set(command_line_man ${PROJECT_SOURCE_DIR}/docs/man)
# program | sections after OPTIONS (_ for a space) | the exit statuses it returns | the one
# for --help to a full disk | an option taking a whole number
set(command_line_cases
    "lanebrook|CONTROLS EXIT_STATUS FILES ENVIRONMENT|0 1 2 3 4|1|--volume"
    "lanebrook-config|EXIT_STATUS FILES ENVIRONMENT|0 1 2 3|3|--volume"
    "lanebrook-trace|EXIT_STATUS|0 1 2 3 4|1|--seed"
    "lanebrook-render|EXIT_STATUS FILES|0 1 2|1|--seed")
foreach(case ${command_line_cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 program)
  list(GET fields 1 sections)
  list(GET fields 2 statuses)
  list(GET fields 3 output_lost)
  list(GET fields 4 numbered)
  add_test(NAME e2e.command-line.${program}
           COMMAND bash ${command_line_run} $<TARGET_FILE:${program}> ${PROJECT_VERSION}
                   ${command_line_man}/${program}.1 "${sections}" "${statuses}" ${output_lost}
                   ${numbered})
  set_tests_properties(e2e.command-line.${program} PROPERTIES TIMEOUT 30)
endforeach()

# An install into a temporary prefix holds the four programs and their manual pages.
add_test(NAME e2e.command-line.install
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION})
set_tests_properties(e2e.command-line.install PROPERTIES TIMEOUT 60)
