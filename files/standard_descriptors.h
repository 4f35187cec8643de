// The standard descriptors 0, 1 and 2, made sure of at start.
#pragma once

namespace files {

// Opens /dev/null on each of descriptors 0 to 2 that is closed, so that no file the program
// opens later takes its place (a recording on descriptor 2 would get every message written
// to standard error). Call first thing in main.
void openClosedStandardDescriptors();

}  // namespace files
