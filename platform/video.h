// Starting the window system's video, for windows a person can see.
#pragma once

#include <string>

// Starts the window system (SDL's video on X), trying again as retryXConnection does. With no
// display SDL falls back to stand-ins that show nothing ("offscreen", "dummy"); those count
// as no display, since a window nobody sees would wait for ever. False then, with the reason
// in `why` (from the last try), and nothing left started.
bool startVideo(std::string& why);

// Stops what startVideo started.
void stopVideo();
