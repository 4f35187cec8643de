// A line the window-system side of a program writes on standard error, begun as the
// program's own lines are, with the program's name, so that a user can tell who spoke: the
// game and the configurator share these backends.
#pragma once

#include <string>

// Writes "NAME: text" and a newline, NAME the name the program was started as.
void noteOnStderr(const std::string& text);
