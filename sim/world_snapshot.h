// Hands the world from the timer thread, which steps it, to the main thread, which draws
// it: a triple buffer with one atomic index, so neither side ever waits or sees a torn step.
#pragma once

#include <atomic>
#include <cstdint>

#include "sim/world.h"

struct WorldSnapshot {
    BallState ball;
    PinState pins[kPinCount];
};

class WorldExchange {
public:
    // Timer thread: copies the live world into the back slot and makes it the newest.
    void publish(const BallState& liveBall, const PinState (&livePins)[kPinCount]);
    // Main thread: copies the newest published world into `out`; false (out untouched) when
    // nothing was ever published.
    bool readLatest(WorldSnapshot& out);

private:
    static constexpr uint32_t kFresh = 4;  // set in `middle_` when it holds an unread world
    WorldSnapshot slots_[3]{};
    std::atomic<uint32_t> middle_{1};
    uint32_t back_ = 0;           // writer's slot
    uint32_t front_ = 2;          // reader's slot
    bool everPublished_ = false;  // reader side
};

// The exchange between the program's two threads.
extern WorldExchange worldExchange;
