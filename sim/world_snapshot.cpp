// The triple buffer between the simulation and the drawing.
#include "sim/world_snapshot.h"

#include <cstring>

WorldExchange worldExchange;

void WorldExchange::publish(const BallState& liveBall, const PinState (&livePins)[kPinCount]) {
    WorldSnapshot& slot = slots_[back_];
    slot.ball = liveBall;
    std::memcpy(slot.pins, livePins, sizeof slot.pins);
    // Release: the reader that takes this slot sees the whole copy.
    back_ = middle_.exchange(back_ | kFresh, std::memory_order_acq_rel) & ~kFresh;
}

bool WorldExchange::readLatest(WorldSnapshot& out) {
    if (middle_.load(std::memory_order_relaxed) & kFresh) {
        front_ = middle_.exchange(front_, std::memory_order_acq_rel) & ~kFresh;
        everPublished_ = true;
    }
    if (!everPublished_) return false;
    out = slots_[front_];
    return true;
}
