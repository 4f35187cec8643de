// SIGHUP as a request to quit. SDL turns SIGINT and SIGTERM into SDL_QUIT; a hangup (the
// terminal gone, or `kill -HUP`) would otherwise kill the game in its fullscreen mode and
// leave the display at that mode. The SDL backend only.
//
// SIGQUIT keeps its default core dump: it is the user's "dump core" key, and a handler could
// only put the dump off to the event pump's next pass, which a hung game never reaches. The
// crash signals (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT) keep theirs too: putting the mode
// back takes Xlib calls, which are not async-signal-safe and may be what crashed. After those
// the display stays at the game's mode (`xrandr --auto` puts the preferred one back).
#pragma once

// Catches SIGHUP from now on, unless it is ignored (nohup) or caught by someone else already:
// those are left as they are, as SDL leaves SIGINT and SIGTERM. True when it now catches it.
bool catchHangup();
// Puts back what SIGHUP did before catchHangup.
void releaseHangup();
// True once for each time a hangup has come since the last call. The handler only sets a
// flag (all it may safely do); the event pump takes it and posts the quit.
bool takeHangup();
