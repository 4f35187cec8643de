// What every Lanebrook program says the same way: its answer on standard output, written or
// said to be lost, and a command line refused.
#pragma once

#include <string_view>

namespace command_line {

// The exit status of a command line refused.
constexpr int kExitBadCommandLine = 2;

// Writes `text` to standard output and flushes it; false, after "PROGRAM: cannot write the
// output: REASON" on standard error, when it did not all get there (a full disk, a closed
// pipe's reader gone).
bool writeOutput(std::string_view program, std::string_view text);

// Flushes what was written to standard output; false after the same line when any of it was
// lost.
bool outputWritten(std::string_view program);

// Says "PROGRAM: FAULT" on standard error, then the usage lines of `help` (its text up to the
// first blank line) and where the rest is; returns kExitBadCommandLine.
int refuse(std::string_view program, std::string_view fault, std::string_view help);

}  // namespace command_line
