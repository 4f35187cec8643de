// Whether GL may be called on this thread.
#pragma once

// True when this thread has a current GL context made through the backend, or a headless one
// (platform/headless_gl.h).
bool glContextIsCurrent();

// Said by the headless context when it becomes current on this thread and when it goes, and
// asked by the backends' glContextIsCurrent.
void noteHeadlessContextCurrent(bool current);
bool headlessContextIsCurrent();
