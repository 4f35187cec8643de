// Lines on standard error that carry the program's name.
#include "platform/stderr_note.h"

#include <cerrno>
#include <cstdio>

void noteOnStderr(const std::string& text) {
    // glibc's: argv[0] without its folder, set before main runs.
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, text.c_str());
    std::fflush(stderr);
}
