// A sound card's fill for tests of the audio outputs: each sample the next count, so that the
// played file shows each buffer as filled and in order, and how many buffers were asked for.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

struct Filled {
    std::mutex mutex;
    std::condition_variable more;
    int buffers = 0;
    int16_t next = 0;
};

// An AudioFill with a Filled as its context. It takes a lock, which the game's fill never does.
inline void countingFill(void* context, int16_t* out, int frames) {
    auto& filled = *static_cast<Filled*>(context);
    std::lock_guard<std::mutex> lock(filled.mutex);
    for (int i = 0; i < 2 * frames; ++i) out[i] = filled.next++;
    ++filled.buffers;
    filled.more.notify_all();
}
