// The SIGHUP handler: a flag set from the signal, taken by the event pump.
#include "platform/sdl/hangup.h"

#include <signal.h>

#include "platform/sdl/sdl_backend.h"

namespace {

// The flag is lock-free, so setting it is async-signal-safe.
void onHangup(int) { sdlBackend().hangupCame.store(true); }

}  // namespace

bool catchHangup() {
    SdlBackend& backend = sdlBackend();
    if (backend.hangupCaught) return true;
    struct sigaction current;
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
        (current.sa_flags & SA_SIGINFO) != 0) {
        return false;
    }
    struct sigaction action {};
    action.sa_handler = onHangup;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // a read or wait under way goes on; the pump sees the flag
    if (sigaction(SIGHUP, &action, &backend.hangupBefore) != 0) return false;
    backend.hangupCaught = true;
    return true;
}

void releaseHangup() {
    SdlBackend& backend = sdlBackend();
    if (!backend.hangupCaught) return;
    sigaction(SIGHUP, &backend.hangupBefore, nullptr);
    backend.hangupCaught = false;
}

bool takeHangup() { return sdlBackend().hangupCame.exchange(false); }
