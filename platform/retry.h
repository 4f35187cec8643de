// Trying an operation again a few times, a pause apart, before taking its failure as final.
#pragma once

#include <chrono>
#include <thread>

// Calls `attempt` (returning bool) until it succeeds, at most `tries` times, sleeping `pause`
// between two tries (not after the last). True when one try succeeded.
template <typename Attempt>
bool retry(int tries, std::chrono::milliseconds pause, Attempt&& attempt) {
    for (int tried = 1; tried <= tries; ++tried) {
        if (attempt()) return true;
        if (tried < tries) std::this_thread::sleep_for(pause);
    }
    return false;
}

// An X server (seen with Xvfb 21.1) now and then drops a connection made just after another
// one closed, and SDL opens and closes such connections itself (its probe of the server, a
// message box's own). Three tries 50 ms apart get past it.
template <typename Attempt>
bool retryXConnection(Attempt&& attempt) {
    return retry(3, std::chrono::milliseconds(50), attempt);
}
