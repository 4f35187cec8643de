// The physics step allocates nothing: operator new is counted in this test binary.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "sim/step.h"
#include "sim_world.h"

namespace {

TEST(NoAllocation, StepsThroughAStrikeAndResetsAllocateNothing) {
    World world = freshRackWorld();
    const uint64_t before = allocationCount();
    // Each pass re-aims the ball, steps 4000 times and resets with the listed kind, so a fresh
    // rack and two next-ball resets all fall inside the counted window.
    for (int16_t reset : {rack::kFresh, rack::kNextBall, rack::kNextBall}) {
        world.ball.x = 1;
        world.ball.vz = 0.4f;
        for (int i = 0; i < 4000; ++i) stepSimulation(world);
        resetRack(world, lane::kPinStandingHeight, reset);
    }
    EXPECT_EQ(allocationCount() - before, 0u);
}

TEST(NoAllocation, HearingAStrikeAllocatesNothing) {
    World world = freshRackWorld();
    world.ball.x = 1;
    world.ball.vz = 0.4f;
    SoundEvents heard;
    const uint64_t before = allocationCount();
    for (int i = 0; i < 4000; ++i) {
        // heard is built before the count starts; every step clears it with the step number, then
        // stepSimulation reports into it.
        heard.clear(static_cast<uint64_t>(i));
        stepSimulation(world, &heard);
    }
    EXPECT_EQ(allocationCount() - before, 0u);
}

TEST(NoAllocation, TheCounterSeesAllocations) {
    const uint64_t before = allocationCount();
    int* volatile p = new int(7);  // volatile: the pair may not be optimised away
    delete p;
    // Exactly one for one new, so the zeros in the tests above are not from a counter that misses
    // allocations.
    EXPECT_EQ(allocationCount() - before, 1u);
}

}  // namespace
