// Standard output checked, and a command line refused, as every Lanebrook program does.
#include "command_line/output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace command_line {

namespace {

// Flushes standard output; `earlier` is the error of a write before, which a failed write
// keeps in the stream's error flag but not in errno.
bool flushed(std::string_view program, int earlier) {
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    const int error = errno != 0 ? errno : earlier;
    const std::string reason = error != 0 ? std::strerror(error) : "a write failed";
    std::fprintf(stderr, "%.*s: cannot write the output: %s\n", static_cast<int>(program.size()),
                 program.data(), reason.c_str());
    return false;
}

}  // namespace

bool writeOutput(std::string_view program, std::string_view text) {
    errno = 0;
    const bool whole = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return flushed(program, whole ? 0 : errno);
}

bool outputWritten(std::string_view program) { return flushed(program, 0); }

int refuse(std::string_view program, std::string_view fault, std::string_view help) {
    const std::string name(program);
    const size_t blank = help.find("\n\n");
    const std::string_view usage =
        blank == std::string_view::npos ? help : help.substr(0, blank + 1);
    std::fprintf(stderr, "%s: %.*s\n%.*sTry '%s --help' for more.\n", name.c_str(),
                 static_cast<int>(fault.size()), fault.data(), static_cast<int>(usage.size()),
                 usage.data(), name.c_str());
    return kExitBadCommandLine;
}

}  // namespace command_line
