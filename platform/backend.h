// What a backend of the platform provides, and what each of the four lacks. The game sees
// only the plain headers named here; a program links exactly one backend (a CMake target each),
// which defines their functions.
//
//   video start and stop        platform/video.h, platform/window_system.h
//   display modes               platform/window.h: offeredScreenModes, desktopScreenMode,
//                               restoreDisplayMode, setCursorVisible
//   the window                  platform/window.h: createWindow .. setWindowTitle
//   GL context and swap         platform/window.h: windowDrawable .. swapBuffers;
//                               platform/gl_context.h: glContextIsCurrent
//   events                      platform/events.h: pollEvent, waitForEvent, postQuit
//   pointer capture             platform/pointer_capture.h
//   message box                 platform/message_box.h
//   the X-connection watch      platform/display_connection.h
//   sound output                platform/audio_output.h: openAudioOutput, closeAudioOutput
//   timer priority              platform/periodic_timer.h (shared by all: POSIX threads only)
//   the ticks' clock            platform/tick_clock.h
//
// lb_platform_sdl (sdl/, also named lb_platform): SDL2 and Xlib. Provides all of it; needs a
//   display a person could see (X11, or Wayland through SDL). Its sound output is SDL's
//   audio, on SDL's own thread; with no device it opens none and gives SDL's reason.
// lb_headless_gl (egl/): only a GL context, drawing off screen into a framebuffer on Mesa's
//   surfaceless EGL (platform/headless_gl.h). No window, events, modes, pointer, message box,
//   connection watch or sound: it goes beside a backend that has those, or none.
// lb_platform_null (null/): no window system at all, for running the game where there is no
//   display. Its video always starts; it offers one mode, 1024 x 768 at 60 Hz, which is also
//   the desktop's; its window is a handle with nothing on any screen, whose GL context is
//   lb_headless_gl's (nothing is shown, swaps do not wait); its events come from a list given
//   beforehand (platform/null/null_events.h), a Quit after the last, SIGTERM, SIGINT and
//   SIGHUP a Quit too; with LANEBROOK_NULL_CLOCK=virtual the ticks and the list's delays run
//   in virtual time (platform/null/virtual_clock.h), as fast as the ticks go; the pointer's motion
//   is the list's own, summed while captured; message boxes go to standard error only; there
//   is no connection to lose; there is no sound device (opening one says so).
// lb_platform_web (web/, emscripten builds only): a browser page through emscripten's HTML5
//   API, one thread. Its window is the page's canvas (#canvas) at the size the page lays it
//   out, told again by a resize event; its one display mode is that size (a fullscreen
//   request is not a mode: full screen is the browser's, asked by the page); its GL is WebGL 1
//   under emscripten's fixed-function emulation, mended where it falls short (web_gl.js:
//   a material's emission; gl_extras.cpp: gluLookAt); it has no display lists, and WebGL
//   takes only named texture formats. Swaps are the browser's, at the end of each frame.
//   Events are the page's keys (DOM key positions mapped as the SDL
//   backend maps its keys: dom_key_map.h), buttons and motion over the canvas, the window's
//   focus and the page's visibility (hidden counts as minimised); waitForEvent never waits.
//   Pointer capture is the browser's Pointer Lock, which needs a click into the canvas: asked
//   for when captured and on each click until given; Escape (the browser's) or the focus's
//   loss ends it, and an Escape that ended the lock is not passed on. Message boxes go to the
//   console and the page's #messages element and do not block. No connection watch. Its sound
//   output is Web Audio (web/web_audio.cpp): an AudioContext at the rate asked (refused when
//   the browser will not give it) and a ScriptProcessorNode of at least 1024 frames whose
//   calls, on the page's thread, run the fill function; the browser holds the context
//   suspended until the player's first click or key on the page, and `playing` is false
//   until then. The page's test hook queues scripted keys, buttons and motion through the
//   functions web/web_events.cpp exports to the page.
#pragma once
