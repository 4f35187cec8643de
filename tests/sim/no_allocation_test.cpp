// The physics step allocates nothing: operator new is counted in this test binary.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "sim/step.h"
#include "sim_world.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

TEST(NoAllocation, StepsThroughAStrikeAndResetsAllocateNothing) {
    startFreshRack();
    const long before = allocations.load();
    for (int16_t reset : {rack::kFresh, rack::kNextBall, rack::kNextBall}) {
        ball.x = 1;
        ball.vz = 0.4f;
        for (int i = 0; i < 4000; ++i) stepSimulation();
        resetRack(lane::kPinStandingHeight, reset);
    }
    EXPECT_EQ(allocations.load() - before, 0);
}

TEST(NoAllocation, TheCounterSeesAllocations) {
    const long before = allocations.load();
    int* volatile p = new int(7);  // volatile: the pair may not be optimised away
    delete p;
    EXPECT_EQ(allocations.load() - before, 1);
}

}  // namespace
