// The SDL backend's one value. At namespace scope rather than built on first use: the signal
// and Xlib error handlers reach it, and so it exists before any of them can run.
#include "platform/sdl/sdl_backend.h"

namespace {

SdlBackend theBackend;

}  // namespace

SdlBackend& sdlBackend() { return theBackend; }
