# The browser's game (make web): app/web_main.cpp on the web backend, with the page beside it.
# build-web/ then holds index.html, lanebrook.js, lanebrook.wasm and lanebrook.data (data/
# packed), and a stored recording the page can replay: a static server serves it as it is.
if(NOT IS_DIRECTORY "${LANEBROOK_WEB_DATA}")
  message(FATAL_ERROR "LANEBROOK_WEB_DATA must name the data/ folder of a desktop build "
                      "(build/run/data, made by its lanebrook-data target); it is '${LANEBROOK_WEB_DATA}'")
endif()

add_executable(lanebrook-web web_main.cpp gl_window.cpp window_events.cpp picture.cpp
               frame_pace.cpp replay.cpp sound_playback.cpp run_stats.cpp memory_recording.cpp
               sheet_json.cpp)
target_include_directories(lanebrook-web PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(lanebrook-web PRIVATE lb_render lb_session lb_settings lb_play lb_sim
                      lb_audio lb_platform_web)
set_target_properties(lanebrook-web PROPERTIES OUTPUT_NAME lanebrook SUFFIX ".js"
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# One thread (the browser gives threads only to cross-origin-isolated pages), WebGL 1 under
# the fixed-function emulation, the data in the page's file system, and the functions the page
# calls.
target_link_options(lanebrook-web PRIVATE
  -sLEGACY_GL_EMULATION=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS
  "SHELL:--preload-file ${LANEBROOK_WEB_DATA}@/data")
set_property(TARGET lanebrook-web APPEND PROPERTY LINK_DEPENDS ${LANEBROOK_WEB_DATA})

foreach(page_file index.html page.js page.css)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/web/${page_file} ${CMAKE_BINARY_DIR}/${page_file}
                 COPYONLY)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/docs/pocket-strike.rec ${CMAKE_BINARY_DIR}/pocket-strike.rec
               COPYONLY)
