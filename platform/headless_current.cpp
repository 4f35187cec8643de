// Whether the headless context is current, per thread: shared by every backend.
#include "platform/gl_context.h"

namespace {

thread_local bool headlessContextCurrent = false;

}  // namespace

void noteHeadlessContextCurrent(bool current) { headlessContextCurrent = current; }

bool headlessContextIsCurrent() { return headlessContextCurrent; }
