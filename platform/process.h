// Starting a helper program and waiting for it to end (the game runs its configurator so).
#pragma once

#include <string>

enum class ProgramRun {
    Ended,         // the program ran and its process has ended (whatever its exit status)
    LaunchFailed,  // it could not be started: missing, not executable, not a program
    WaitFailed,    // it started, but waiting for its end failed
};

// The directory holding the running executable, without a trailing slash; empty when the
// system cannot tell.
std::string executableDirectory();

// Runs the program at `path` exactly as given (no shell, no PATH search) with no
// arguments, in the current directory and with this process's environment (a window
// needs DISPLAY), and waits with no time limit until it ends.
ProgramRun runProgramAndWait(const std::string& path);
