// The SIGHUP handler: a flag set from the signal, taken by the event pump.
#include "platform/sdl/hangup.h"

#include <signal.h>

#include <atomic>

namespace {

// Lock-free, so setting it is async-signal-safe.
std::atomic<bool> hangupCame{false};
static_assert(std::atomic<bool>::is_always_lock_free);

bool caught = false;
struct sigaction previous;

void onHangup(int) { hangupCame.store(true); }

}  // namespace

bool catchHangup() {
    if (caught) return true;
    struct sigaction current;
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
        (current.sa_flags & SA_SIGINFO) != 0) {
        return false;
    }
    struct sigaction action {};
    action.sa_handler = onHangup;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // a read or wait under way goes on; the pump sees the flag
    if (sigaction(SIGHUP, &action, &previous) != 0) return false;
    caught = true;
    return true;
}

void releaseHangup() {
    if (!caught) return;
    sigaction(SIGHUP, &previous, nullptr);
    caught = false;
}

bool takeHangup() { return hangupCame.exchange(false); }
